/*
 * Feeds made-up one-finger touches to a SwipeTools component and checks which directions it
 * reports. The fixture turns centimetres into pixels and runs one frame for each touch, so the
 * number of steps in a move sets its duration and thus its speed. Reported directions gather in a
 * list that is mostly compared whole, which catches extra swipes as well as missing ones. A move
 * goes on from the last recorded position, so each test puts the finger down first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/snake/SwipeTools.h"
#include "platform/Input.h"
#include "support/TestWorld.h"

using engine::TouchPhase;

namespace {

// One finger, driven a frame at a time in centimetres from where it first touched.
class SwipeToolsTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::Input::dpi(0.0f);  // 160 / 2.54 pixels a centimetre
        seen.clear();
        swipe = scene().Create("Swipe")->AddComponent<SwipeTools>();
        swipe->onSwipeDeteced.Add([this](SwipeDirection d) { seen.push_back(d); });
    }
    void Touch(TouchPhase phase, float xCm, float yCm) {
        const float ppcm = engine::Input::pixelsPerCentimetre();
        engine::Touch t;
        t.phase = phase;
        t.position = {400.0f + xCm * ppcm, 700.0f + yCm * ppcm};
        // A new finger has not moved yet. Without this case, a touch that begins far from the last
        // lift would carry the jump between them as motion.
        t.deltaPosition = phase == TouchPhase::Began ? engine::Vec2{} : t.position - mLast;
        mLast = t.position;
        engine::Input::SetTouches({t});
        Frames(1);
    }
    void Down() { Touch(TouchPhase::Began, 0, 0); }
    // Moves in `steps` equal frames to (x, y).
    void MoveTo(float xCm, float yCm, int steps) {
        const float ppcm = engine::Input::pixelsPerCentimetre();
        // Read before the loop, because each Touch overwrites mLast. From the origin, MoveTo(-2.5,
        // 0, 6) passes x = -0.42, -0.83 and so on to -2.5.
        const float x0 = (mLast.x - 400.0f) / ppcm, y0 = (mLast.y - 700.0f) / ppcm;
        for (int i = 1; i <= steps; ++i)
            Touch(TouchPhase::Moved, x0 + (xCm - x0) * i / steps, y0 + (yCm - y0) * i / steps);
    }
    void Rest(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine::Touch t;
            t.phase = TouchPhase::Stationary;
            t.position = mLast;
            engine::Input::SetTouches({t});
            Frames(1);
        }
    }
    void Lift() {
        engine::Touch t;
        t.phase = TouchPhase::Ended;
        t.position = mLast;
        engine::Input::SetTouches({t});
        Frames(1);
    }

    SwipeTools* swipe = nullptr;
    std::vector<SwipeDirection> seen;

  private:
    // In pixels, written by Touch alone; Rest and Lift reuse it to keep the finger in place. SetUp
    // does not reset it, so Down must come before MoveTo.
    engine::Vec2 mLast;
};

using Swipes = std::vector<SwipeDirection>;

}  // namespace

TEST_F(SwipeToolsTest, AFastMoveAlongAnAxisWithLittleDriftIsASwipe) {
    struct Case {
        const char* name;
        float driftCm;  // across the axis, made first
        float x, y;     // then along the axis, within 0.3 s
        Swipes expected;
    };
    const Case cases[] = {
        {"2.5 cm left, 1 cm drift", -1.0f, -2.5f, -1.0f, {SwipeDirection::Left}},
        {"2.5 cm left, 1.6 cm drift", -1.6f, -2.5f, -1.6f, {}},
        {"2.5 cm right", 0.0f, 2.5f, 0.0f, {SwipeDirection::Right}},
        {"2.5 cm up, 1 cm drift", 0.0f, 1.0f, 2.5f, {SwipeDirection::Up}},
        {"2.5 cm down", 0.0f, 0.0f, -2.5f, {SwipeDirection::Down}},
        {"1.9 cm left", 0.0f, -1.9f, 0.0f, {}},
    };
    for (const Case& c : cases) {
        engine::ResetAll();
        SetUp();
        Down();
        const bool horizontal = c.x != 0.0f && std::abs(c.x) > std::abs(c.y);
        if (c.driftCm != 0.0f) MoveTo(horizontal ? 0.0f : c.x, horizontal ? c.driftCm : 0.0f, 1);
        // 17 frames at 60 a second take 0.283 s, so 2.5 cm runs at about 8.8 cm/s. The 1.9 cm row
        // still reaches 6.7 cm/s, just over 2 / 0.3: its length rules it out, not its speed.
        MoveTo(c.x, c.y, 17);
        EXPECT_EQ(seen, c.expected) << c.name;
        if (!c.expected.empty()) {
            EXPECT_EQ(swipe->completedSwipeDirection, c.expected[0]) << c.name;
            EXPECT_GT(swipe->swipeVelocity, 2.0f / 0.3f) << c.name;
            // Going on with the same finger gives no second swipe.
            MoveTo(c.x * 2, c.y * 2, 6);
            EXPECT_EQ(seen.size(), 1u) << c.name;
        }
    }
}

TEST_F(SwipeToolsTest, ASlowMoveIsNoSwipe) {
    Down();
    MoveTo(-2.5f, 0.0f, 60);  // 2 cm only after 0.8 s
    EXPECT_TRUE(seen.empty());
}

TEST_F(SwipeToolsTest, AFingerThatRestsStartsAgainWithoutBeingLifted) {
    Down();
    MoveTo(-2.5f, 0.0f, 6);
    EXPECT_EQ(seen, Swipes{SwipeDirection::Left});
    Rest(18);  // 0.3 s
    MoveTo(-2.5f, 2.5f, 6);
    EXPECT_EQ(seen, (Swipes{SwipeDirection::Left, SwipeDirection::Up}));
    Lift();
    Down();
    MoveTo(0.0f, -2.5f, 6);
    EXPECT_EQ(seen, (Swipes{SwipeDirection::Left, SwipeDirection::Up, SwipeDirection::Down}));
}

TEST_F(SwipeToolsTest, AFrameOfRightwardMotionRulesOutLeft) {
    Down();
    MoveTo(1.0f, 0.0f, 3);
    // 3.5 cm leftward, 11 frames or 0.18 s after the touch began: only the first three frames keep
    // this from being a Left.
    MoveTo(-2.5f, 0.0f, 8);  // back past the start, 2.5 cm to its left
    EXPECT_TRUE(seen.empty());
}
