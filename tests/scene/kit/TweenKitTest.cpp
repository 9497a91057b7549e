/*
 * Tries the motion helpers on bare UI objects, without the game. Most tests add a motion to an
 * object that is switched off, switch it on, run counted frames and read its position, scale or
 * alpha on the way and at the end. The button test instead feeds touches through the pointer input
 * and then clicks without a finger. The fixture's panel rests 50 above the middle of its canvas,
 * and the expected heights are worked out from that.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/QxPlayTween.h"
#include "framework/QxTime.h"
#include "platform/Button.h"
#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/PointerInput.h"
#include "platform/Time.h"
#include "scene/kit/TweenKit.h"
#include "support/TestWorld.h"

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// A panel anchored to the middle of a screen-sized canvas.
class TweenKitTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        QxTool::QxTime::mInst();
        canvas = scene().CreateUI("Canvas");
        // With the pivot in the corner, local positions count from there: the panel's middle
        // anchor is at 500, so its local height is 500 + 50 = 550.
        canvas->pivot({0, 0});
        canvas->sizeDelta({1000, 1000});
        panel = scene().CreateUI("Panel", canvas);
        panel->anchors({0.5f, 0.5f}, {0.5f, 0.5f});
        panel->sizeDelta({400, 300});
        panel->anchoredPosition({0, 50});
    }
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(TweenKitTest, ASlidingPanelComesInAtEveryShowAndGoesOutOnHide) {
    panel->SetActive(false);
    // Added while the panel is off, so switching it on is what starts the slide: from 50 - 400 =
    // -350 up to 50.
    QxTool::QxPlayTween* play = motion::SlideIn(*panel, {0, -400, 0}, 0.3f);
    panel->SetActive(true);
    Frames(1);
    EXPECT_LT(panel->anchoredPosition().y, -200.0f) << "starts below";
    Frames(30);
    EXPECT_NEAR(panel->anchoredPosition().y, 50.0f, 1e-3);

    // Hide plays the way out first, so the panel is still active right after the call and goes off
    // when the motion ends.
    motion::Hide(play);
    EXPECT_TRUE(panel->activeSelf());
    Frames(30);
    EXPECT_FALSE(panel->activeSelf());

    // Where it stands follows the layout: a taller screen moves the middle.
    canvas->sizeDelta({1000, 1600});
    panel->SetActive(true);
    Frames(30);
    EXPECT_NEAR(panel->anchoredPosition().y, 50.0f, 1e-3);
    // Half of 1600 plus 50 is 850. A place remembered from the first layout would give 550.
    EXPECT_NEAR(panel->localPosition().y, 850.0f, 1e-3);
}

TEST_F(TweenKitTest, ShowMotionsOvershootAndSettle) {
    struct Case {
        const char* name;
        // A plain function pointer; the lambdas below capture nothing, so they convert to it.
        QxTool::QxPlayTween* (*add)(GameObject&);
        float startScale;
        float peakAtLeast;
    };
    const Case cases[] = {
        {"scale in", [](GameObject& go) { return motion::ScaleIn(go, 0.7f, 0.3f); }, 0.7f, 1.015f},
        {"pop", [](GameObject& go) { return motion::Pop(go, 0.3f); }, 0.0f, 1.15f},
    };
    for (const Case& c : cases) {
        GameObject* go = scene().CreateUI(c.name, canvas);
        go->SetActive(false);
        c.add(*go);
        go->SetActive(true);
        // Read before any frame has run: the start scale must be set on activation, or the object
        // would be seen at full size first.
        EXPECT_FLOAT_EQ(go->localScale().x, c.startScale) << c.name << " shows from its start";
        float peak = 0.0f;
        for (int i = 0; i < 30; ++i) {
            Frames(1);
            // The overshoot lies between start and end, so the largest scale over the frames is
            // kept.
            peak = std::max(peak, go->localScale().x);
        }
        EXPECT_GT(peak, c.peakAtLeast) << c.name << " goes past its size";
        EXPECT_FLOAT_EQ(go->localScale().x, 1.0f) << c.name << " settles at its size";
    }
}

TEST_F(TweenKitTest, StarsPopOneAfterAnother) {
    GameObject* stars[3];
    for (int i = 0; i < 3; ++i) {
        stars[i] = scene().CreateUI("Star", canvas);
        stars[i]->SetActive(false);
        // The delays are 0, 0.4 and 0.8 seconds. After 30 frames the first star is done, the
        // second has begun and the third is still at 0; after 80 the third is done too.
        motion::Pop(*stars[i], 0.3f, 0.4f * static_cast<float>(i));
        stars[i]->SetActive(true);
    }
    Frames(30);
    EXPECT_FLOAT_EQ(stars[0]->localScale().x, 1.0f);
    EXPECT_GT(stars[1]->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(stars[2]->localScale().x, 0.0f) << "still waiting its turn";
    Frames(50);
    EXPECT_FLOAT_EQ(stars[2]->localScale().x, 1.0f);
}

TEST_F(TweenKitTest, ATipRisesFadesAndSwitchesOff) {
    panel->SetActive(false);
    motion::RiseAndFade(*panel, 120.0f, 0.6f);
    panel->SetActive(true);
    Frames(12);
    auto* group = panel->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f) << "readable for the first part";
    EXPECT_GT(panel->anchoredPosition().y, 50.0f);
    // 30 frames in, the tip is fading but still on; ten more and it must be off.
    Frames(18);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_LT(group->alpha, 0.9f);
    Frames(10);
    EXPECT_FALSE(panel->activeSelf());
    // 50 + 120 = 170: the tip stays where it ended while it is off.
    EXPECT_NEAR(panel->anchoredPosition().y, 170.0f, 1e-3);

    panel->SetActive(true);
    // A second show must begin near 50 again with full alpha, and not go on from 170.
    Frames(1);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f) << "shown again, from the start";
    EXPECT_LT(panel->anchoredPosition().y, 80.0f);
}

TEST_F(TweenKitTest, AButtonGivesUnderTheFingerAndATapWithoutOnePunches) {
    // Puts the panel on the canvas middle, 500, 500, where the finger touches.
    panel->anchoredPosition({0, 0});
    auto* button = panel->AddComponent<engine::Button>();
    motion::PressReaction(*button, 0.9f);
    Frames(1);

    // One call is one frame of a touch: the touch is set, the pointer step passes it to the scene,
    // and the frame lets the button's motion move on.
    auto finger = [&](engine::TouchPhase phase) {
        engine::Input::SetTouches({engine::Touch{0, Vec2{500, 500}, {}, phase}});
        engine::PointerInput::Step(scene());
        Frames(1);
    };
    auto* image = panel->AddComponent<engine::Image>();
    button->targetGraphic = engine::Ref<engine::Image>(image);
    finger(engine::TouchPhase::Began);
    // Holding on for eight more frames gives the scale time to reach 0.9.
    for (int i = 0; i < 8; ++i)
        finger(engine::TouchPhase::Stationary);
    EXPECT_NEAR(panel->localScale().x, 0.9f, 1e-4) << "held down";
    finger(engine::TouchPhase::Ended);
    // Takes the ended touch away, so the frames that follow have no finger.
    engine::Input::SetTouches({});
    Frames(10);
    EXPECT_FLOAT_EQ(panel->localScale().x, 1.0f);

    button->Click();
    // The punch dips and returns within these frames, so the lowest scale is kept to prove that it
    // happened.
    float low = 1.0f;
    for (int i = 0; i < 15; ++i) {
        Frames(1);
        low = std::min(low, panel->localScale().x);
    }
    EXPECT_LT(low, 0.95f);
    EXPECT_FLOAT_EQ(panel->localScale().x, 1.0f) << "and back";
}

TEST_F(TweenKitTest, MotionsRunWhilePlayIsFrozen) {
    panel->SetActive(false);
    motion::SlideIn(*panel, {0, -400, 0}, 0.3f);
    // Stopped before the panel is shown; a slide on scaled time would stay at its start, -350.
    engine::Time::timeScale(0.0f);
    panel->SetActive(true);
    Frames(30);
    EXPECT_NEAR(panel->anchoredPosition().y, 50.0f, 1e-3);
}
