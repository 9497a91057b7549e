#pragma once

#include <coroutine>
#include <utility>

namespace engine {

// A routine that runs over several frames (a C++20 coroutine). It runs at once up to its first wait:
//
//   engine::Routine ShowLater(Panel* p) {
//       co_await engine::WaitForSeconds{2.0f};
//       p->Show();
//   }
//   component->StartRoutine(ShowLater(panel));
class Routine {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, Frames, Seconds, RealSeconds };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        float remaining = 0.0f;
        int frames = 0;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : mHandle(h) {}
    Routine(Routine&& o) noexcept : mHandle(std::exchange(o.mHandle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Destroy();
            mHandle = std::exchange(o.mHandle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool done() const { return !mHandle || mHandle.done(); }
    // Advances the routine by one frame of `scaled` and `real` seconds; resumes it when its wait is over.
    void Step(float scaled, float real);

  private:
    void Destroy() {
        if (mHandle) mHandle.destroy();
        mHandle = {};
    }
    Handle mHandle;
};

// Waits the given scaled seconds (frozen while the time scale is 0).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return seconds <= 0.0f; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::WaitKind::Seconds;
        h.promise().remaining = seconds;
    }
    void await_resume() const noexcept {}
};

// Waits the given real seconds, whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return seconds <= 0.0f; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::WaitKind::RealSeconds;
        h.promise().remaining = seconds;
    }
    void await_resume() const noexcept {}
};

// Waits until the next frame (or `count` frames).
struct WaitFrames {
    int count = 1;
    bool await_ready() const noexcept { return count <= 0; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = Routine::WaitKind::Frames;
        h.promise().frames = count;
    }
    void await_resume() const noexcept {}
};

}  // namespace engine
