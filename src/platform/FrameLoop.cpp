#include "platform/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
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
    // Played faster, each frame time of the clock runs as many game frames (drawn once after them).
    const int perTick = Time::playSpeed();
    int round = 0;
    for (int tick = 0; (now >= mNext || (tick == 0 && now + early >= mNext)) && tick < mMaxCatchUp &&
                       (limit < 0 || round < limit);
         ++tick) {
        for (int i = 0; i < perTick && (limit < 0 || round < limit); ++i) {
            if (!StepOnce()) {
                over = true;
                return round;
            }
            ++round;
        }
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
        const int round = RunDue(frames < 0 ? -1 : frames - ran, 0.0, over);
        ran += round;
        if (over) break;
        if (round > 0) {
            const int skipped = Rest(frames < 0 ? -1 : frames - ran);
            if (skipped >= 0) {
                ran += skipped;
                continue;
            }
        }
        mClock->WaitUntil(mNext);
    }
    return ran;
}

int FrameLoop::Rest(int left) {
    Scene& scene = Scene::Active();
    // A game played faster is being watched: it does not rest.
    if (!mBackend || mFrame < mNoRestBefore || Time::playSpeed() > 1 || !scene.atRest()) return -1;
    const double step = Time::fixedFrameTime();
    // The frames until the earliest timer comes due, or the last frame of the run: the last of them runs.
    double frames = std::numeric_limits<double>::infinity();
    const double timer = scene.SecondsToNextTimer();
    if (std::isfinite(timer)) frames = std::ceil(timer / step - 1e-6);
    if (left >= 0) frames = std::min(frames, static_cast<double>(left));
    if (frames <= 1.0) return -1;  // due on the next frame: no rest to take
    const double wait =
        std::isfinite(frames) ? std::max(0.0, mNext + (frames - 1.0) * step - mClock->Now()) : -1.0;
    if (!mBackend->WaitEvents(wait)) return -1;
    ++mRests;
    // The frames skipped would have changed nothing on the screen; the timers and the count of frames
    // take them into account all the same.
    const double woke = mClock->Now();
    int skipped = woke > mNext ? static_cast<int>(std::floor((woke - mNext) / step + 1e-6)) : 0;
    if (std::isfinite(frames)) skipped = std::min(skipped, static_cast<int>(frames) - 1);
    scene.PassRest(skipped * step);
    mFrame += skipped;
    mPaced = false;
    return skipped;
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
