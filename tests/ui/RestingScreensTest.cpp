#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/TweenScale.h"
#include "game/flow/E_FlowState.h"
#include "game/snake/SnakeHead.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/PointerInput.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "scene/behaviour/PressReaction.h"
#include "support/MenuWorld.h"
#include "ui/UIDialogCtrl.h"
#include "ui/UILevelCtrl.h"

// A still screen (the start screen once it has opened, a paused game) comes to rest: nothing runs each frame
// until the player does something, and what the player does is answered as before, on the frame it comes.
namespace {

// The opening slides and fades of a screen take well under a second.
constexpr int kRestWithin = 120;

class RestingScreensTest : public testing_support::MenuWorld {
  protected:
    // Frames until the scene is at rest, at most kRestWithin.
    int FramesToRest() {
        return RunUntil([this] { return scene().atRest(); }, kRestWithin);
    }
    void ExpectRest(const char* screen) {
        EXPECT_LT(FramesToRest(), kRestWithin) << screen << " still runs:\n" << scene().DescribeRunning();
    }
    // One frame with the first finger in `phase` at `at`, as the window gives it.
    void Finger(engine::TouchPhase phase, engine::Vec2 at, engine::Vec2 moved = {}) {
        engine::Touch t;
        t.phase = phase;
        t.position = at;
        t.deltaPosition = moved;
        engine::Input::SetTouches({t});
        engine::PointerInput::Step(scene());
        Frames(1);
    }
    engine::Vec2 Centre(const std::string& name) {
        const engine::Rect r = scene().Find(name)->worldRect();
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
};

class PagedRestingScreensTest : public RestingScreensTest {
  protected:
    void SetUp() override {
        paged = true;
        RestingScreensTest::SetUp();
    }
};

}  // namespace

TEST_F(RestingScreensTest, AtRestATileGivesUnderTheFingerAtOnceAndItsTapStartsTheLevel) {
    ExpectRest("the start screen");
    const engine::Vec2 tile = Centre("Small_1");
    auto* reaction = scene().Find("Small_1")->GetComponent<PressReaction>();
    ASSERT_TRUE(reaction && reaction->tween);

    Finger(engine::TouchPhase::Began, tile);
    EXPECT_TRUE(reaction->tween->enabled()) << "the tile shrinks on the frame the finger comes";
    Finger(engine::TouchPhase::Ended, tile);
    EXPECT_EQ(State(), E_FlowState::Play);
    engine::Input::SetTouches({});
}

TEST_F(RestingScreensTest, AtRestTheBackKeyAsksBeforeQuittingAndAgainClosesTheQuestion) {
    ExpectRest("the start screen");
    Back();
    EXPECT_TRUE(UIDialogCtrl::HasWindow());
    EXPECT_TRUE(Shows("QuitDialog"));
    ExpectRest("the question");
    Back();
    EXPECT_FALSE(UIDialogCtrl::HasWindow());
    EXPECT_EQ(State(), E_FlowState::Menu);
}

TEST_F(RestingScreensTest, APausedGameRestsAndTheBackKeyAndASwipeStillAnswer) {
    PlayLevel(kOpen, 1);
    Frames(2);
    Back();
    ASSERT_EQ(State(), E_FlowState::Pause);
    ExpectRest("the paused game");

    Back();
    EXPECT_EQ(State(), E_FlowState::Play);
    // A swipe up, two and a half centimetres in one move: the snake turns north.
    const engine::Vec2 from{engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f};
    const engine::Vec2 up{0.0f, engine::Input::pixelsPerCentimetre() * 2.5f};
    Finger(engine::TouchPhase::Began, from);
    Finger(engine::TouchPhase::Moved, from + up, up);
    Finger(engine::TouchPhase::Ended, from + up);
    engine::Input::SetTouches({});
    EXPECT_EQ(head().nextDir(), AxisDir::NORTH);
}

TEST_F(PagedRestingScreensTest, AtRestADragTurnsThePage) {
    ExpectRest("the paged start screen");
    Drag(-120);
    ASSERT_NE(UILevelCtrl::instance(), nullptr);
    EXPECT_EQ(UILevelCtrl::instance()->curIndex, 1);
    engine::GameObject* dots = scene().Find("PageDots");
    ASSERT_TRUE(dots && dots->childCount() == 5);
    EXPECT_EQ(dots->GetChild(1)->localScale().x, 1.3f) << "the dot of the second page is lit";
    EXPECT_EQ(dots->GetChild(0)->localScale().x, 1.0f);
}

// The start screen at rest waits for the player alone: no timer brings the game round (its notification dots
// follow the coin balance as it changes).
TEST_F(RestingScreensTest, AtRestTheStartScreenWaitsOnNoTimer) {
    ExpectRest("the start screen");
    EXPECT_TRUE(std::isinf(scene().SecondsToNextTimer())) << scene().SecondsToNextTimer() << " s";
}

TEST_F(RestingScreensTest, TheBordersLightsRestOnTheStartScreenAndFollowTheHeadInPlay) {
    ExpectRest("the start screen");
    PlayLevel(kOpen, 1);
    Press('W');
    Frames(40);
    engine::GameObject* light = scene().Find("LightLeft");
    ASSERT_NE(light, nullptr);
    const engine::Vec3 head = light->parent()->InverseTransformPoint(this->head().centerWorldPos());
    EXPECT_FLOAT_EQ(light->localPosition().y, head.y) << "the left border's light is level with the head";
}
