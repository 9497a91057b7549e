#include "platform/FrameLoop.h"

#include <chrono>
#include <thread>

#include "platform/Application.h"
#include "platform/Backend.h"
#include "platform/Engine.h"
#include "platform/PointerInput.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace engine {

namespace {
class SteadyClock : public FrameLoop::Clock {
  public:
    double Now() override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    void WaitUntil(double time) override {
        // Asleep the whole wait: the system wakes a sleeper within a fraction of a millisecond of its time,
        // close enough for frames 16 ms apart, and a game at rest then costs next to nothing.
        const auto due = std::chrono::steady_clock::time_point(
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::duration<double>(time)));
        std::this_thread::sleep_until(due);
    }
};

SteadyClock& DefaultClock() {
    static SteadyClock clock;
    return clock;
}
}  // namespace

FrameLoop::FrameLoop(Backend* backend) : mBackend(backend), mClock(&DefaultClock()) {}

void FrameLoop::clock(Clock* clock) {
    mClock = clock ? clock : &DefaultClock();
}

bool FrameLoop::StepOnce() {
    if (Application::isQuitting()) return false;
    ++mFrame;
    Scene& scene = Scene::Active();
    // Scripted input first, so that a scripted finger reaches the buttons and drags on its own frame.
    if (mInput) mInput(mFrame);
    if (mBackend && mBackend->hasPointer()) PointerInput::Step(scene);
    StepFrame();
    return true;
}

int FrameLoop::Run(int frames) {
    return mRealTime ? RunInRealTime(frames) : RunBackToBack(frames);
}

int FrameLoop::RunBackToBack(int frames) {
    int ran = 0;
    while (frames < 0 || ran < frames) {
        if (mBackend && !mBackend->PumpEvents()) break;
        if (!StepOnce()) break;
        ++ran;
        if (mFirstFrameAt < 0.0) mFirstFrameAt = mClock->Now();
    }
    return ran;
}

int FrameLoop::RunDue(int limit, double early, bool& over) {
    over = false;
    if (mBackend && !mBackend->PumpEvents()) {
        over = true;
        return 0;
    }
    const double step = Time::fixedFrameTime();
    const double now = mClock->Now();
    if (!mPaced) {
        mNext = now;
        mPaced = true;
    }
    int round = 0;
    while ((now >= mNext || (round == 0 && now + early >= mNext)) && round < mMaxCatchUp &&
           (limit < 0 || round < limit)) {
        if (!StepOnce()) {
            over = true;
            return round;
        }
        ++round;
        mNext += step;
    }
    // Further behind than the catch-up allows: the frames missed are dropped, not raced through.
    if (now >= mNext) mNext = now + step;
    if (round > 0 && mBackend) {
        mBackend->Render(Scene::Active());
        ++mDrawn;
    }
    if (round > 0 && mFirstFrameAt < 0.0) mFirstFrameAt = mClock->Now();
    // A game that asked to quit during these frames ends here, not on the host's next call.
    over = Application::isQuitting();
    return round;
}

int FrameLoop::RunInRealTime(int frames) {
    int ran = 0;
    mPaced = false;  // the schedule starts now
    while (frames < 0 || ran < frames) {
        bool over = false;
        ran += RunDue(frames < 0 ? -1 : frames - ran, 0.0, over);
        if (over) break;
        mClock->WaitUntil(mNext);
    }
    return ran;
}

bool FrameLoop::AnimationFrame() {
    // A host's calls come when the display refreshes, give or take a little: the next frame, when it is due a
    // moment after the call, runs on it (frames after it only once due). Run otherwise, a screen that
    // refreshes at the game's own rate would give some calls no frame and the next ones two, and the game
    // would stutter. The schedule itself stays put, so the game's pace does not change.
    bool over = false;
    RunDue(-1, Time::fixedFrameTime() * kEarlyShare, over);
    return !over;
}

void FrameLoop::Stop() {
    if (mStopped) return;
    mStopped = true;
    Application::onQuit().Raise();
}

}  // namespace engine
