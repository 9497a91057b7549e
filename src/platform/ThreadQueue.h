#pragma once

#include <condition_variable>
#include <iterator>
#include <mutex>
#include <vector>

namespace engine {

// Values handed from one thread to another, in the order they were pushed. Any thread may push; one thread
// reads. The game thread uses it to take over what a service thread learned (and the other way round), so
// that nothing but this queue is shared between the two. Taking moves the values into the reader's own
// vector; both vectors keep their capacity, so a steady flow allocates nothing.
template <class T>
class ThreadQueue {
  public:
    void Push(T value) {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mValues.push_back(std::move(value));
            ++mPushed;
        }
        mChanged.notify_all();
    }

    // Reader: appends every value queued so far to `out`, without waiting. The values count as handled.
    void TakeAll(std::vector<T>& out) {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            MoveOut(out);
            mHandled = mTaken;
        }
        mChanged.notify_all();
    }

    // Reader: waits until a value is queued or the queue is closed, then appends every queued value to `out`.
    // They count as handled only once the reader calls Handled(). False once the queue is closed and empty.
    bool WaitAndTake(std::vector<T>& out) {
        std::unique_lock<std::mutex> lock(mMutex);
        mChanged.wait(lock, [this] { return mClosed || !mValues.empty(); });
        if (mValues.empty()) return false;
        MoveOut(out);
        return true;
    }
    // Reader: everything taken so far is handled (whatever it caused is done).
    void Handled() {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mHandled = mTaken;
        }
        mChanged.notify_all();
    }

    // Any other thread: waits until every value pushed before this call has been taken and handled.
    void WaitUntilHandled() {
        std::unique_lock<std::mutex> lock(mMutex);
        const unsigned long long target = mPushed;
        mChanged.wait(lock, [this, target] { return mClosed || mHandled >= target; });
    }

    // Wakes the reader for good: WaitAndTake answers false once nothing is left, and no one waits any more.
    void Close() {
        {
            std::lock_guard<std::mutex> lock(mMutex);
            mClosed = true;
        }
        mChanged.notify_all();
    }

  private:
    void MoveOut(std::vector<T>& out) {
        out.insert(out.end(), std::make_move_iterator(mValues.begin()),
                   std::make_move_iterator(mValues.end()));
        mTaken += mValues.size();
        mValues.clear();
    }

    std::mutex mMutex;
    std::condition_variable mChanged;
    std::vector<T> mValues;
    unsigned long long mPushed = 0;
    unsigned long long mTaken = 0;
    unsigned long long mHandled = 0;
    bool mClosed = false;
};

}  // namespace engine
