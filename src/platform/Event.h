#pragma once

#include <cstddef>
#include <deque>
#include <functional>

namespace engine {

// The one multicast event type: subscribers run in subscription order; raising with none does nothing; a
// subscriber added while the event is being raised runs from the next raise on. Raising allocates nothing.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;
    using Token = int;

    Token Add(Handler handler) {
        Token id = mNextId++;
        mSlots.push_back(Slot{id, std::move(handler)});
        return id;
    }
    Event& operator+=(Handler handler) {
        Add(std::move(handler));
        return *this;
    }

    // Removes the subscriber added under `id`; true when there was one.
    bool Remove(Token id) {
        for (auto& slot : mSlots) {
            if (slot.id == id && slot.fn) {
                slot.fn = nullptr;
                mDirty = true;
                Compact();
                return true;
            }
        }
        return false;
    }

    void Raise(Args... args) {
        // A deque keeps references stable while a subscriber adds another one.
        const size_t n = mSlots.size();
        ++mRaising;
        for (size_t i = 0; i < n; ++i) {
            if (mSlots[i].fn) mSlots[i].fn(args...);
        }
        --mRaising;
        Compact();
    }
    void operator()(Args... args) { Raise(args...); }

    size_t Count() const {
        size_t n = 0;
        for (const auto& slot : mSlots)
            if (slot.fn) ++n;
        return n;
    }
    bool Empty() const { return Count() == 0; }
    void Clear() {
        for (auto& slot : mSlots)
            slot.fn = nullptr;
        mDirty = true;
        Compact();
    }

  private:
    struct Slot {
        Token id;
        Handler fn;
    };

    void Compact() {
        if (mRaising > 0 || !mDirty) return;
        mDirty = false;
        std::deque<Slot> kept;
        for (auto& slot : mSlots)
            if (slot.fn) kept.push_back(std::move(slot));
        mSlots.swap(kept);
    }

    std::deque<Slot> mSlots;
    Token mNextId = 1;
    int mRaising = 0;
    bool mDirty = false;
};

}  // namespace engine
