#pragma once

#include <functional>

namespace engine {

class Backend;
class Scene;

// The game's frame loop. The game counts movement in frames, so it runs fixed game frames of
// Time::fixedFrameTime() (1 / the target frame rate) whatever the display does. In real time (a window) the
// frames are paced to the clock and drawn after each round of frames; when drawing falls behind, up to
// maxCatchUp game frames run before the next drawing, and a longer stall starts the schedule afresh instead
// of racing to catch up. Played faster (Time::playSpeed), each frame time of the clock runs that many game
// frames, all of the same fixed time, and the catch-up counts frame times of the clock. When the scene comes
// to rest after a round (see Scene::atRest), the loop runs no frames: it waits for the backend's next system
// event or the earliest timer, then starts its pace afresh. Otherwise (headless, tests, benchmarks) frames
// run back to back. A host that owns the loop itself (a browser calls the game on each of its animation
// frames) calls AnimationFrame instead of Run: the same fixed frames and catch-up, paced by the host's calls
// instead of by waiting.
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
    // Scripted input comes up to frame `frame`: the loop does not rest before it, so every scripted frame
    // runs.
    void noRestBefore(int frame) { mNoRestBefore = frame; }

    // Runs game frames: `frames` of them, or (when negative) until the game quits or the backend closes.
    // Answers the game frames run by this call.
    int Run(int frames);
    // One animation frame of a host that calls the game (a browser's display refresh): reads the system's
    // events, runs the game frames due by the clock (none on a screen faster than the game, a few after a
    // stall) and draws when any ran. False once the game has quit or the backend has closed: the host stops
    // calling.
    bool AnimationFrame();
    // The end of the run: raises the application's quit notice once (the profile is saved on it).
    void Stop();

    int framesRun() const { return mFrame; }
    int framesDrawn() const { return mDrawn; }
    // How often the loop rested, waiting for an event or a timer instead of running frames.
    int rests() const { return mRests; }
    // The clock's time when the first game frame was over and drawn (when the loop draws), or a negative
    // number before: how long the game took to show itself.
    double firstFrameAt() const { return mFirstFrameAt; }

  private:
    bool StepOnce();
    int RunBackToBack(int frames);
    int RunInRealTime(int frames);
    // Reads events, runs the frames due (at most `limit` when not negative; the first of them counts as due
    // `early` seconds before its time) and draws after them. Answers the frames run; `over` is set when the
    // game quit or the backend closed.
    int RunDue(int limit, double early, bool& over);
    // After a drawn round: when the scene is at rest, waits for the backend's next event, the earliest timer
    // or the end of the run, then the pace starts afresh.
    // The frames skipped count as run (a run of so many frames lasts as long); answers how many, or -1 when
    // the game is to go on at its pace. `left` is the number of frames still to run, or negative for no end.
    int Rest(int left);
    // How much of a frame early a host's call may run it.
    static constexpr double kEarlyShare = 0.25;

    Backend* mBackend;
    Clock* mClock;
    FrameInput mInput;
    bool mRealTime = false;
    int mMaxCatchUp = 4;
    int mFrame = 0;
    int mDrawn = 0;
    int mRests = 0;
    int mNoRestBefore = 0;
    bool mStopped = false;
    // When the next game frame is due, once real-time pacing has started.
    double mNext = 0.0;
    bool mPaced = false;
    double mFirstFrameAt = -1.0;
};

}  // namespace engine
