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
        // Sleep most of the wait, then yield for the last stretch: sleeping is only as exact as the
        // scheduler.
        for (double left = time - Now(); left > 0.0; left = time - Now()) {
            if (left > 0.002)
                std::this_thread::sleep_for(std::chrono::duration<double>(left - 0.0015));
            else
                std::this_thread::yield();
        }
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
    if (mBackend && mBackend->hasPointer()) PointerInput::Step(scene);
    if (mInput) mInput(mFrame);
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
    }
    return ran;
}

int FrameLoop::RunInRealTime(int frames) {
    int ran = 0;
    double next = mClock->Now();
    while (frames < 0 || ran < frames) {
        if (mBackend && !mBackend->PumpEvents()) break;
        const double step = Time::fixedFrameTime();
        const double now = mClock->Now();
        int round = 0;
        bool quit = false;
        while (now >= next && round < mMaxCatchUp && (frames < 0 || ran < frames)) {
            if (!StepOnce()) {
                quit = true;
                break;
            }
            ++round;
            ++ran;
            next += step;
        }
        if (quit) break;
        // Further behind than the catch-up allows: the frames missed are dropped, not raced through.
        if (now >= next) next = now + step;
        if (round > 0 && mBackend) {
            mBackend->Render(Scene::Active());
            ++mDrawn;
        }
        mClock->WaitUntil(next);
    }
    return ran;
}

void FrameLoop::Stop() {
    if (mStopped) return;
    mStopped = true;
    Application::onQuit().Raise();
}

}  // namespace engine
