#pragma once

#include <functional>

namespace engine {

class Backend;
class Scene;

// The game's frame loop. The game counts movement in frames, so it runs fixed game frames of
// Time::fixedFrameTime() (1 / the target frame rate) whatever the display does. In real time (a window) the
// frames are paced to the clock and drawn after each round of frames; when drawing falls behind, up to
// maxCatchUp game frames run before the next drawing, and a longer stall starts the schedule afresh instead
// of racing to catch up. Otherwise (headless, tests, benchmarks) frames run back to back.
class FrameLoop {
  public:
    // Where the loop reads the time (seconds) and waits; the steady clock by default, a fake one in tests.
    class Clock {
      public:
        virtual ~Clock() = default;
        virtual double Now() = 0;
        virtual void WaitUntil(double time) = 0;
    };
    // Called before each game frame with the frame's number (1, 2, ... since the loop started).
    using FrameInput = std::function<void(int frame)>;

    // Without a backend the loop reads no system events and draws nothing.
    explicit FrameLoop(Backend* backend = nullptr);

    void realTime(bool on) { mRealTime = on; }
    void maxCatchUp(int frames) { mMaxCatchUp = frames < 1 ? 1 : frames; }
    void clock(Clock* clock);
    void frameInput(FrameInput input) { mInput = std::move(input); }

    // Runs game frames: `frames` of them, or (when negative) until the game quits or the backend closes.
    // Answers the game frames run by this call.
    int Run(int frames);
    // The end of the run: raises the application's quit notice once (the profile is saved on it).
    void Stop();

    int framesRun() const { return mFrame; }
    int framesDrawn() const { return mDrawn; }

  private:
    bool StepOnce();
    int RunBackToBack(int frames);
    int RunInRealTime(int frames);

    Backend* mBackend;
    Clock* mClock;
    FrameInput mInput;
    bool mRealTime = false;
    int mMaxCatchUp = 4;
    int mFrame = 0;
    int mDrawn = 0;
    bool mStopped = false;
};

}  // namespace engine
