/*
 * Drives a suspended coroutine: its awaiters record a wait in the promise, and Step() counts that
 * down each frame and resumes it.
 */
#include "platform/Routine.h"

#include <exception>

#include "platform/Log.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // A failing routine must not take the game down: report it and end the routine.
    try {
        // Rethrown to sort the current exception by type.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine failed: ") + e.what());
    } catch (...) {
        Log::Error("routine failed with an unknown error");
    }
}

void Routine::Step(float scaled, float real) {
    if (done()) return;
    promise_type& p = mHandle.promise();
    switch (p.wait) {
        case WaitKind::None:
            break;
        case WaitKind::Frames:
            // A count of 1 resumes on the next step.
            if (--p.frames > 0) return;
            break;
        case WaitKind::Seconds:
            p.remaining -= scaled;
            if (p.remaining > 0.0f) return;
            break;
        case WaitKind::RealSeconds:
            p.remaining -= real;
            if (p.remaining > 0.0f) return;
            break;
    }
    // Cleared before resuming, because the routine may set its next wait during that call.
    p.wait = WaitKind::None;
    mHandle.resume();
}

}  // namespace engine
