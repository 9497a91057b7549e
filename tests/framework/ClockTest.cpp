/*
 * Tests the framework's own clock, its countdowns and the value interpolator by running a known
 * number of frames and comparing times, calls and end values. The framework clock has a time scale
 * separate from the engine's. Frames last a sixtieth of a second, which is where the frame counts
 * come from. Tests of the clock itself fetch its instance first so that it counts from the first
 * frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/LerpTools.h"
#include "framework/QxTime.h"
#include "platform/Time.h"
#include "support/TestWorld.h"

using QxTool::LerpTools;
using QxTool::QxTime;

class ClockTest : public testing_support::TestWorld {};

TEST_F(ClockTest, TheFrameworkClockRunsWhilePlayIsFrozen) {
    QxTime::mInst();
    engine::Time::timeScale(0.0f);
    Frames(60);
    // 60 frames give 1 s although the engine's scale is 0. The next 60 at the clock's own scale of
    // 0.5 add another 0.5 s.
    EXPECT_NEAR(QxTime::time(), 1.0f, 1e-3);
    QxTime::timeScale(0.5f);
    Frames(60);
    EXPECT_NEAR(QxTime::time(), 1.5f, 1e-3);
    // A negative scale is stored as 0 and logs an error.
    QxTime::timeScale(-1.0f);
    EXPECT_EQ(QxTime::timeScale(), 0.0f);
    EXPECT_EQ(Errors("time scale < 0"), 1);
}

TEST_F(ClockTest, TheClockAsleepReadsAsIfItHadAddedEveryFrameAtItsScale) {
    QxTime::mInst();
    const float dt = engine::Time::fixedFrameTime();
    float expected = 0.0f;
    Frames(30);
    // Added up frame by frame because float rounding depends on the steps; 30 * dt could differ in
    // the last bits and fail the exact comparison at the end.
    for (int i = 0; i < 30; ++i)
        expected += dt;
    QxTime::timeScale(2.0f);
    Frames(30);
    for (int i = 0; i < 30; ++i)
        expected += dt * 2.0f;
    // This countdown is over within the ten frames that follow, so the clock is compared across
    // both a running countdown and its end.
    QxTime::AddTimeCount(0.1f, [](float, float) {});
    Frames(10);
    for (int i = 0; i < 10; ++i)
        expected += dt * 2.0f;
    EXPECT_EQ(QxTime::time(), expected) << "the same sums as a clock that ran every frame";
}

TEST_F(ClockTest, ACountdownCallsBackEveryFrameEndingAtItsLength) {
    std::vector<std::pair<float, float>> calls;
    QxTime::AddTimeCount(1.0f, [&](float cur, float sum) { calls.emplace_back(cur, sum); });
    Frames(70);
    // Allows one frame either side of 60 for rounding, while the last call must still report
    // exactly the full length.
    ASSERT_GE(calls.size(), 59u);
    ASSERT_LE(calls.size(), 61u);
    EXPECT_FLOAT_EQ(calls.back().first, 1.0f);
    EXPECT_FLOAT_EQ(calls.back().second, 1.0f);
    EXPECT_TRUE(QxTime::mInst()->listTimeCount.empty());
}

TEST_F(ClockTest, ARemovedCountdownStopsCallingBack) {
    int calls = 0;
    int id = QxTime::AddTimeCount(1.0f, [&](float, float) { ++calls; });
    Frames(5);
    EXPECT_TRUE(QxTime::RemoveTimeCount(id));
    Frames(5);
    EXPECT_EQ(calls, 5);
    EXPECT_FALSE(QxTime::RemoveTimeCount(id));
}

namespace {
struct Track {
    std::vector<float> values;
    int finished = 0;
};
}  // namespace

TEST_F(ClockTest, InterpolationOncePingPongAndLoop) {
    struct Case {
        LerpTools::LerpType type;
        int frames;
        bool finishes;
        float endValue;
    };
    // At 60 frames a second, Once needs 120 frames and PingPong 240 for the way there and back, so
    // both get 10 to spare. ToggleLoop runs 10 s without finishing, and its endValue is not looked
    // at.
    const Case cases[] = {
        {LerpTools::LerpType::Once, 130, true, 10.0f},
        {LerpTools::LerpType::PingPong, 250, true, 0.0f},
        {LerpTools::LerpType::ToggleLoop, 600, false, -1.0f},
    };
    for (const auto& c : cases) {
        // State is reset before each case, and the interpolator's instance is asked for again
        // afterwards instead of being held across the reset.
        engine::ResetAll();
        Track track;
        auto e = std::make_shared<LerpTools::Element>(0.0f, 10.0f, 2.0f, false, c.type);
        EXPECT_FALSE(e->hasStepRoutine()) << "idle until it gets a callback";
        LerpTools::instance()->AddElement(
            e, [&](float v, engine::Color) { track.values.push_back(v); }, [&] { ++track.finished; });
        Frames(c.frames);
        EXPECT_EQ(track.finished, c.finishes ? 1 : 0) << static_cast<int>(c.type);
        if (c.finishes) {
            EXPECT_FLOAT_EQ(track.values.back(), c.endValue);
            EXPECT_TRUE(LerpTools::instance()->elements.empty()) << "finished elements are dropped";
        } else {
            EXPECT_FALSE(LerpTools::instance()->elements.empty());
        }
        // The end value alone says nothing about the way there: PingPong ends at 0, so the peak
        // shows that it did reach 10.
        float peak = 0;
        for (float v : track.values)
            peak = std::max(peak, v);
        EXPECT_FLOAT_EQ(peak, 10.0f);
    }
}

TEST_F(ClockTest, OnceFinishesOnTheFirstStepPastItsLength) {
    int finished = 0;
    int steps = 0;
    auto e = std::make_shared<LerpTools::Element>(0.0f, 10.0f, 2.0f, false, LerpTools::LerpType::Once);
    LerpTools::instance()->AddElement(
        e, [&](float, engine::Color) { ++steps; }, [&] { ++finished; });
    Frames(120);
    EXPECT_EQ(finished, 0) << "2 s exactly is not yet past";
    Frames(1);
    EXPECT_EQ(finished, 1);
    // The step that finishes the element also calls the value callback, giving 121 steps for 120
    // frames plus one.
    EXPECT_EQ(steps, 121);
}
