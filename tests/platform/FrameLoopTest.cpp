#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/Backend.h"
#include "platform/FrameLoop.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "support/TestWorld.h"

namespace {

// Time that passes only when the loop waits or when drawing takes it.
class FakeClock : public engine::FrameLoop::Clock {
  public:
    double Now() override { return now; }
    void WaitUntil(double time) override {
        if (time > now) now = time;
    }
    double now = 100.0;
};

// A screen whose drawing takes `drawCost` seconds of the fake clock.
class FakeBackend : public engine::Backend {
  public:
    explicit FakeBackend(FakeClock& clock) : mClock(clock) {}
    const char* name() const override { return "fake"; }
    bool PumpEvents() override { return open; }
    void Render(const engine::Scene&) override {
        ++draws;
        mClock.now += draws == stallAt ? stall : drawCost;
    }
    bool SaveScreenshot(const engine::Scene&, const std::string&) override { return false; }
    double drawCost = 0.0;
    // One drawing (the stallAt-th) that takes `stall` seconds: the app was held up.
    int stallAt = -1;
    double stall = 0.0;
    int draws = 0;
    bool open = true;

  private:
    FakeClock& mClock;
};

class FrameLoopTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::Time::targetFrameRate(60);
    }
    // Game frames run in `seconds` of the clock with drawing that costs `drawFrames` game frames of time.
    int FramesInRealTime(double seconds, double drawFrames, int catchUp = 4, double stall = 0.0) {
        FakeClock clock;
        FakeBackend screen(clock);
        screen.drawCost = drawFrames / 60.0;
        screen.stallAt = stall > 0.0 ? 100 : -1;
        screen.stall = stall;
        engine::FrameLoop loop(&screen);
        loop.realTime(true);
        loop.maxCatchUp(catchUp);
        loop.clock(&clock);
        const double end = clock.now + seconds;
        int frames = 0;
        loop.frameInput([&](int) {
            if (clock.now >= end) screen.open = false;
            ++frames;
        });
        loop.Run(-1);
        drawn = loop.framesDrawn();
        return frames;
    }
    int drawn = 0;
};

}  // namespace

TEST_F(FrameLoopTest, BackToBackTheLoopRunsTheFramesAskedAndNumbersThem) {
    engine::FrameLoop loop;
    std::string seen;
    loop.frameInput([&](int frame) { seen += std::to_string(frame) + " "; });
    EXPECT_EQ(loop.Run(3), 3);
    EXPECT_EQ(loop.Run(2), 2);
    EXPECT_EQ(seen, "1 2 3 4 5 ");
    EXPECT_EQ(engine::Time::frameCount(), 5);
}

// The start-up time counts to the first frame on the screen: its drawing included, later frames not.
TEST_F(FrameLoopTest, TheLoopKeepsTheTimeItsFirstFrameWasOverAndDrawn) {
    struct Case {
        const char* how;
        bool realTime;
        double expected;
    };
    const Case cases[] = {
        {"back to back: nothing is drawn", false, 100.0},
        {"in real time: after the first drawing", true, 100.25},
    };
    for (const Case& c : cases) {
        FakeClock clock;
        FakeBackend screen(clock);
        screen.drawCost = 0.25;
        engine::FrameLoop loop(&screen);
        loop.clock(&clock);
        loop.realTime(c.realTime);
        EXPECT_LT(loop.firstFrameAt(), 0.0) << c.how << ": no frame yet";
        loop.Run(3);
        EXPECT_DOUBLE_EQ(loop.firstFrameAt(), c.expected) << c.how;
    }
}

TEST_F(FrameLoopTest, InRealTimeTheGameRunsSixtyFramesASecondWhateverTheScreenDoes) {
    struct Case {
        const char* screen;
        double drawFrames;  // what one drawing costs, in game frames of time
        int frames;         // game frames in 10 s
        int drawn;          // drawings in 10 s
    };
    const Case cases[] = {
        {"drawing costs nothing (a fast screen)", 0.0, 600, 600},
        {"drawing takes half a frame", 0.5, 600, 600},
        {"drawing takes two frames", 2.0, 600, 300},
        {"drawing takes four frames", 4.0, 600, 150},
    };
    for (const Case& c : cases) {
        const int frames = FramesInRealTime(10.0, c.drawFrames);
        EXPECT_NEAR(frames, c.frames, 4) << c.screen;
        EXPECT_NEAR(drawn, c.drawn, 2) << c.screen;
    }
}

TEST_F(FrameLoopTest, FarBehindTheLoopRunsAtMostTheCatchUpPerDrawingAndDropsTheRest) {
    // Drawing takes ten frames of time: four game frames per drawing, never more; the game slows down
    // instead of spiralling.
    const int frames = FramesInRealTime(10.0, 10.0, 4);
    EXPECT_NEAR(drawn, 60, 2);
    EXPECT_NEAR(frames, drawn * 4, 4);
    // One stall of two seconds: the frames missed are dropped, not raced through afterwards.
    EXPECT_NEAR(FramesInRealTime(10.0, 0.0, 4, 2.0), 600 - 120 + 4, 4);
}

TEST_F(FrameLoopTest, TheLoopEndsWhenTheGameQuitsOrTheScreenClosesAndStopSaysQuitOnce) {
    int quits = 0;
    engine::Application::onQuit().Add([&] { ++quits; });
    FakeClock clock;
    FakeBackend screen(clock);
    engine::FrameLoop loop(&screen);
    loop.frameInput([&](int frame) {
        if (frame == 3) engine::Application::Quit();
    });
    EXPECT_EQ(loop.Run(-1), 3);
    loop.Stop();
    loop.Stop();
    EXPECT_EQ(quits, 1);

    engine::FrameLoop closed(&screen);
    screen.open = false;
    EXPECT_EQ(closed.Run(10), 0);
}

TEST_F(FrameLoopTest, OnAHostsAnimationFramesTheGameRunsSixtyFramesASecondWhateverTheRefreshRate) {
    struct Case {
        const char* screen;
        double hertz;     // how often the host calls
        int frames;       // game frames in 10 s
        int drawn;        // drawings in 10 s
        int mostPerCall;  // game frames in one call, at most
    };
    const Case cases[] = {
        {"a 120 Hz phone", 120.0, 600, 600, 1},
        {"a 144 Hz monitor", 144.0, 600, 600, 1},
        {"a 60 Hz screen", 60.0, 600, 600, 1},
        {"a 30 Hz battery saver", 30.0, 600, 300, 2},
    };
    for (const Case& c : cases) {
        FakeClock clock;
        FakeBackend screen(clock);
        engine::FrameLoop loop(&screen);
        loop.clock(&clock);
        int most = 0;
        const double start = clock.now;
        for (int call = 0; clock.now < start + 10.0; ++call) {
            const int before = loop.framesRun();
            ASSERT_TRUE(loop.AnimationFrame()) << c.screen;
            most = std::max(most, loop.framesRun() - before);
            clock.now = start + (call + 1) / c.hertz;
        }
        EXPECT_NEAR(loop.framesRun(), c.frames, 2) << c.screen;
        EXPECT_NEAR(loop.framesDrawn(), c.drawn, 2) << c.screen;
        EXPECT_LE(most, c.mostPerCall) << c.screen;
    }
}

TEST_F(FrameLoopTest, OnASixtyHertzScreenWhoseCallsComeALittleEarlyOrLateEachCallRunsOneFrame) {
    // A phone's display refreshes at the game's own rate, and its calls wander by a millisecond around the
    // moment a frame is due: had a call just before its frame run none and the next one two, the snake would
    // stutter.
    struct Case {
        const char* screen;
        double hertz;
        double wobble;  // seconds each call comes early (odd calls) or late (even ones)
    };
    const Case cases[] = {
        {"calls on the dot", 60.0, 0.0},
        {"calls a millisecond early and late", 60.0, 0.001},
        {"calls two milliseconds early and late", 60.0, 0.002},
        {"a screen a little faster than the game", 60.2, 0.001},
    };
    for (const Case& c : cases) {
        FakeClock clock;
        FakeBackend screen(clock);
        engine::FrameLoop loop(&screen);
        loop.clock(&clock);
        const double start = clock.now;
        int most = 0, fewest = 99;
        for (int call = 0; call < 600; ++call) {
            clock.now = start + call / c.hertz + (call % 2 ? -c.wobble : c.wobble);
            const int before = loop.framesRun();
            ASSERT_TRUE(loop.AnimationFrame()) << c.screen;
            most = std::max(most, loop.framesRun() - before);
            fewest = std::min(fewest, loop.framesRun() - before);
        }
        EXPECT_EQ(most, 1) << c.screen;
        // A faster screen gives one call in a few hundred no frame: the game's pace stays the game's.
        EXPECT_EQ(fewest, c.hertz > 60.0 ? 0 : 1) << c.screen;
        EXPECT_NEAR(loop.framesRun(), 600 * 60.0 / c.hertz, 1.5) << c.screen;
    }
}

TEST_F(FrameLoopTest, OnAHostsAnimationFramesAStallRunsTheCatchUpOnceAndTheGameEndsTheCalls) {
    // A hidden tab gets no animation frames: back after 30 s, the game runs a few frames, not 1800.
    FakeClock clock;
    FakeBackend screen(clock);
    engine::FrameLoop loop(&screen);
    loop.clock(&clock);
    loop.maxCatchUp(4);
    ASSERT_TRUE(loop.AnimationFrame());
    EXPECT_EQ(loop.framesRun(), 1);
    clock.now += 30.0;
    ASSERT_TRUE(loop.AnimationFrame());
    EXPECT_EQ(loop.framesRun(), 5);
    // The schedule starts afresh: the next frame is one step later, not the 1796 missed ones.
    const double frame = engine::Time::fixedFrameTime() + 1e-9;
    clock.now += frame;
    ASSERT_TRUE(loop.AnimationFrame());
    EXPECT_EQ(loop.framesRun(), 6);

    loop.frameInput([](int) { engine::Application::Quit(); });
    clock.now += frame;
    EXPECT_FALSE(loop.AnimationFrame());
    engine::FrameLoop closed(&screen);
    closed.clock(&clock);
    screen.open = false;
    EXPECT_FALSE(closed.AnimationFrame());
    EXPECT_EQ(closed.framesRun(), 0);
}

TEST_F(FrameLoopTest, PlayedFasterTheClocksFrameTimesRunMoreGameFramesEachOfTheSameLength) {
    // Twice the speed: twice the frames a second of the clock, drawn as often as before, and every frame
    // still the fixed 1/60 s, so that the game inside it goes exactly as at its own speed.
    struct Case {
        const char* how;
        int speed;
        double drawFrames;
        int frames;  // game frames in 10 s
        int drawn;   // drawings in 10 s
    };
    const Case cases[] = {
        {"its own speed", 1, 0.0, 600, 600},
        {"twice as fast on a fast screen", 2, 0.0, 1200, 600},
        {"twice as fast, drawing taking two frame times", 2, 2.0, 1200, 300},
    };
    for (const Case& c : cases) {
        engine::Time::playSpeed(c.speed);
        FakeClock clock;
        FakeBackend screen(clock);
        screen.drawCost = c.drawFrames / 60.0;
        engine::FrameLoop loop(&screen);
        loop.realTime(true);
        loop.clock(&clock);
        const double end = clock.now + 10.0;
        std::vector<float> steps;
        loop.frameInput([&](int frame) {
            if (clock.now >= end) screen.open = false;
            if (frame > 1) steps.push_back(engine::Time::deltaTime());
        });
        loop.Run(-1);
        EXPECT_NEAR(loop.framesRun(), c.frames, 4) << c.how;
        EXPECT_NEAR(loop.framesDrawn(), c.drawn, 2) << c.how;
        for (float step : steps)
            ASSERT_EQ(step, engine::Time::fixedFrameTime()) << c.how;
    }
    // A host's animation frames at 60 Hz run two game frames on each call.
    engine::Time::playSpeed(2);
    FakeClock clock;
    FakeBackend screen(clock);
    engine::FrameLoop loop(&screen);
    loop.clock(&clock);
    for (int call = 0; call < 600; ++call) {
        clock.now = 100.0 + call / 60.0;
        ASSERT_TRUE(loop.AnimationFrame());
    }
    EXPECT_NEAR(loop.framesRun(), 1200, 2);
    EXPECT_NEAR(loop.framesDrawn(), 600, 1);
    engine::Time::playSpeed(0);
    EXPECT_EQ(engine::Time::playSpeed(), 1) << "never slower than the game's own speed";
}

namespace {

// A screen that can wait for the system's events: the player presses a key at `keyAt` (by the clock); with
// nothing to wait for any more the player closes the window.
class WaitingBackend : public FakeBackend {
  public:
    explicit WaitingBackend(FakeClock& clock) : FakeBackend(clock), mClock(clock) {}
    bool PumpEvents() override {
        if (keyDue) {
            keyDue = false;
            engine::Input::PressKey(engine::KeyCode::Space);
        }
        return FakeBackend::PumpEvents();
    }
    bool WaitEvents(double seconds) override {
        waits.push_back(seconds);
        const double until = seconds < 0.0 ? keyAt : std::min(keyAt, mClock.now + seconds);
        if (!std::isfinite(until)) {
            open = false;
            return true;
        }
        if (until == keyAt) {
            keyDue = true;
            keyAt = std::numeric_limits<double>::infinity();
        }
        mClock.now = std::max(mClock.now, until);
        return true;
    }
    double keyAt = std::numeric_limits<double>::infinity();
    bool keyDue = false;
    std::vector<double> waits;

  private:
    FakeClock& mClock;
};

// A call two real seconds after it starts; a key keeps it busy for 30 frames.
class RestingGame : public engine::Component {
  public:
    int calledOn = 0;
    int busyFrames = 0;

  protected:
    void Start() override {
        Invoke([this] { calledOn = engine::Time::frameCount(); }, 2.0f, true);
    }
    void Update() override {
        if (engine::Input::GetKeyDown(engine::KeyCode::Space)) busyFrames = 30;
        if (busyFrames > 0 && --busyFrames > 0) return;
        SleepUntilInput();
    }
};

}  // namespace

TEST_F(FrameLoopTest, AtRestTheWindowWaitsForTheNextTimerOrEventAndThenKeepsItsPaceAgain) {
    FakeClock clock;
    WaitingBackend screen(clock);
    screen.keyAt = 105.0;
    auto* game = scene().Create("game")->AddComponent<RestingGame>();
    engine::FrameLoop loop(&screen);
    loop.realTime(true);
    loop.clock(&clock);
    std::vector<double> ranAt;
    std::vector<int> numbers;
    loop.frameInput([&](int frame) {
        ranAt.push_back(clock.now);
        numbers.push_back(frame);
    });
    const int frames = loop.Run(-1);

    const double step = 1.0 / 60.0;
    // Frame 1 sets the call up; the rest waits until its frame; the key ends the next rest, which has no
    // timer to wait for; after the key's 30 busy frames the last rest waits for ever (the window closes).
    ASSERT_EQ(screen.waits.size(), 3u);
    EXPECT_NEAR(screen.waits[0], 2.0 - step, 1e-6) << "until the frame the call comes due on";
    EXPECT_LT(screen.waits[1], 0.0);
    EXPECT_LT(screen.waits[2], 0.0);
    EXPECT_EQ(loop.rests(), 3);

    ASSERT_EQ(ranAt.size(), 32u) << "frame 1, the call's frame, the key's frame and the busy ones";
    EXPECT_NEAR(ranAt[1], 102.0 - step, 1e-6) << "no frame ran during the wait";
    EXPECT_EQ(numbers[1], 120) << "the frames skipped count";
    EXPECT_EQ(game->calledOn, 2) << "the call came on the one frame run when it was due";
    EXPECT_DOUBLE_EQ(ranAt[2], 105.0) << "the key's frame runs at once";
    for (size_t i = 3; i < ranAt.size(); ++i)
        EXPECT_NEAR(ranAt[i] - ranAt[i - 1], step, 1e-9) << "paced frame " << i;
    EXPECT_EQ(frames, numbers.back());
}

TEST_F(FrameLoopTest, AGamePlayedFasterIsWatchedAndDoesNotRest) {
    engine::Time::playSpeed(2);
    FakeClock clock;
    WaitingBackend screen(clock);
    scene().Create("game")->AddComponent<RestingGame>();
    engine::FrameLoop loop(&screen);
    loop.realTime(true);
    loop.clock(&clock);
    const double end = clock.now + 3.0;
    loop.frameInput([&](int) {
        if (clock.now >= end) screen.open = false;
    });
    loop.Run(-1);
    EXPECT_EQ(loop.rests(), 0);
    EXPECT_NEAR(loop.framesRun(), 360, 4) << "two frames in each frame time of the clock";
}
