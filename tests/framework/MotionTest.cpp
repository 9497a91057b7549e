/*
 * Tests the components that move, turn and scroll things by running frames and comparing the
 * result with speed times time, at 60 frames a second. A translate either follows a velocity for a
 * while or covers a fixed offset, and it starts on request or on activation. Rotation can follow
 * the engine's clock or the framework's, so the fixture fetches the framework clock before any
 * frames run.
 */
#include <gtest/gtest.h>

#include "framework/QxChangeOffset.h"
#include "framework/QxRotate.h"
#include "framework/QxTime.h"
#include "framework/QxTranslate.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Time.h"
#include "support/TestWorld.h"

using engine::GameObject;
using engine::Vec3;
using QxTool::QxTranslate;

class MotionTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        QxTool::QxTime::mInst();
    }
};

TEST_F(MotionTest, ATranslateMovesAtItsVelocityAlongItsOwnAxesForItsTime) {
    GameObject* go = scene().Create("mover");
    go->localRotation(90.0f);
    auto* t = go->AddComponent<QxTranslate>();
    // Setting a velocity does not start the move; only BeginByDis below does.
    t->displacement = {60, 0, 0};
    Frames(5);
    EXPECT_EQ(go->localPosition(), (Vec3{0, 0, 0})) << "idle until told";
    t->BeginByDis({60, 0, 0}, 0.5f);
    Frames(60);
    EXPECT_NEAR(go->localPosition().x, 0.0f, 1e-3);
    // Turned by 90 degrees, the object's own x axis points along y, so 60 * 0.5 = 30 shows up
    // there. One frame covers 1 unit, and the tolerance lets the move end a frame early or late.
    EXPECT_NEAR(go->localPosition().y, 30.0f, 1.1f) << "60 per second for half a second, turned a quarter";
    EXPECT_FALSE(t->isMoving());
}

TEST_F(MotionTest, AnOffsetMoveEndsExactlyAtTheOffset) {
    GameObject* go = scene().Create("mover");
    go->localPosition({10, 10, 0});
    auto* t = go->AddComponent<QxTranslate>();
    t->BeginByAdd({0, 90, 0}, 0.25f);
    // The move takes 0.25 s, or 15 frames: after 8 it is under way, after 28 it is over. The end
    // is compared exactly because the last step must land on 10 + 90 = 100 without overshoot.
    Frames(8);
    EXPECT_GT(go->localPosition().y, 10.0f);
    EXPECT_LT(go->localPosition().y, 100.0f);
    Frames(20);
    EXPECT_EQ(go->localPosition(), (Vec3{10, 100, 0}));
}

TEST_F(MotionTest, ATranslateMovingOnEnableStartsAgainAtEveryActivation) {
    // The fields are set in the builder so that they are in place when the object is first
    // enabled, which is what starts the move.
    GameObject* go = scene().Create("mover", nullptr, [](GameObject& g) {
        auto* t = g.AddComponent<QxTranslate>();
        t->moveOnEnable = true;
        t->isDisplacement = false;
        t->addPos = {0, 50, 0};
        t->moveTime = 0.1f;
    });
    Frames(10);
    EXPECT_EQ(go->localPosition(), (Vec3{0, 50, 0}));
    go->SetActive(false);
    // Each activation adds the offset to the current place, so the second run goes from 50 to 100
    // and does not start over from 0.
    go->SetActive(true);
    Frames(10);
    EXPECT_EQ(go->localPosition(), (Vec3{0, 100, 0}));
}

TEST_F(MotionTest, MotionFollowsTheChosenClock) {
    GameObject* a = scene().Create("a");
    auto* spinFramework = a->AddComponent<QxTool::QxRotate>();
    spinFramework->rotateSpeed = {0, 0, 90};
    spinFramework->ignoreTimeScale = true;
    GameObject* b = scene().Create("b");
    auto* spinScaled = b->AddComponent<QxTool::QxRotate>();
    spinScaled->rotateSpeed = {0, 0, 90};
    GameObject* c = scene().Create("c");
    auto* idle = c->AddComponent<QxTool::QxRotate>();
    idle->rotateSpeed = {0, 0, 90};
    idle->isAuto = false;
    Frames(60);
    EXPECT_NEAR(a->localRotation(), 90.0f, 0.01f);
    EXPECT_NEAR(b->localRotation(), 90.0f, 0.01f);
    EXPECT_EQ(c->localRotation(), 0.0f);
    // Freezing the engine's clock separates the two: the one ignoring the time scale turns another
    // 90 degrees, the other stays put.
    engine::Time::timeScale(0.0f);
    Frames(60);
    EXPECT_NEAR(a->localRotation(), 180.0f, 0.01f);
    EXPECT_NEAR(b->localRotation(), 90.0f, 0.01f);
}

TEST_F(MotionTest, ChangeOffsetScrollsPicturesAndWrapsRound) {
    GameObject* go = scene().Create("sky");
    auto* withPicture = go->AddComponent<engine::Image>();
    engine::Sprite sky;
    sky.name = "test_sky";
    withPicture->sprite(engine::Sprites::Register(sky));
    GameObject* flat = scene().Create("flat");
    auto* noPicture = flat->AddComponent<engine::Image>();
    auto* scroll = go->AddComponent<QxTool::QxChangeOffset>();
    // The second image has no sprite; it may be in the list, but its offset must stay untouched.
    scroll->rends = {engine::Ref<engine::Image>(withPicture), engine::Ref<engine::Image>(noPicture)};
    scroll->changeSpeed = {0.5f, -0.25f};
    Frames(60);
    EXPECT_NEAR(withPicture->textureOffset.x, 0.5f, 1e-3);
    // After 1 s y is -0.25, which wraps to 0.75. After 2.5 s x is 1.25, which wraps to 0.25.
    EXPECT_NEAR(withPicture->textureOffset.y, 0.75f, 1e-3) << "wraps below 0";
    Frames(90);
    EXPECT_NEAR(withPicture->textureOffset.x, 0.25f, 1e-3);
    EXPECT_EQ(noPicture->textureOffset, (engine::Vec2{0, 0}));

    GameObject* lonely = scene().Create("lonely");
    auto* nothing = lonely->AddComponent<QxTool::QxChangeOffset>();
    Frames(1);
    EXPECT_FALSE(nothing->enabled()) << "with no pictures it switches itself off";
}
