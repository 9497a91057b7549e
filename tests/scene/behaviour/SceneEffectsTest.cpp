/*
 * Follows the effects of a breaking brick and of a win over counted frames. The brick tests find
 * the bursts with ShowingEffects and read the shake from the main camera. The win test watches the
 * image scales of the head and the segments shrink at the door, then restarts the level to see
 * them at full size again. Short waits catch an effect under way and long ones its state at rest.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/board/Brick.h"
#include "game/board/Door.h"
#include "game/board/Effects.h"
#include "game/board/MapManager.h"
#include "game/flow/E_FlowState.h"
#include "game/flow/Ef_Bomb.h"
#include "game/flow/FlowManager.h"
#include "game/flow/FxManager.h"
#include "game/snake/SnakeBody.h"
#include "game/snake/SnakeCtrl.h"
#include "game/snake/SnakeHead.h"
#include "platform/Camera.h"
#include "platform/CameraShake.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Rigidbody.h"
#include "support/GameWorld.h"

using engine::Vec3;
using testing_support::LevelFromRows;
using testing_support::ShowingEffects;

class SceneEffectsTest : public testing_support::GameWorld {
  protected:
    // Reads x alone. A missing image gives -1, so a check for a scale of exactly 0 or 1 fails
    // instead of crashing.
    float ImageScale(const engine::Ref<engine::Image>& img) {
        return img ? img->gameObject().localScale().x : -1.0f;
    }
};

TEST_F(SceneEffectsTest, ABreakingBrickThrowsItsChipsInItsColourAndShakesTheBoardALittle) {
    PlayLevel(LevelFromRows({"D....", "..1..", ".....", "..H.."}, 3));
    // LevelFromRows counts y from the bottom row: the brick is in the second of four rows, so y is
    // 4 - 1 - 1 = 2.
    Brick* brick = map().GetBrick({2, 2});
    ASSERT_NE(brick, nullptr);
    // Copied before the ram, so the colour can be compared once the brick is broken.
    const engine::Color colour = brick->color;
    engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr) << "the game's camera films the board";
    Press('W');
    RunUntil([&] { return !ShowingEffects("BrickBomb").empty(); }, 120);
    ASSERT_EQ(ShowingEffects("BrickBomb").size(), 1u);
    engine::GameObject* bomb = ShowingEffects("BrickBomb")[0];

    // A shake swings back and forth and can be near zero on a given frame, so the largest offset
    // of eight frames is judged.
    float largest = 0.0f;
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        largest = std::max(largest, cam->shakeOffset.Length());
        EXPECT_EQ(cam->guiShakeOffset, Vec3{}) << "the panels stay still";
    }
    EXPECT_GT(largest, 1.0f);
    EXPECT_LT(largest, 20.0f) << "a little";

    auto* chips = bomb->GetComponentInChildren<Ef_Bomb>();
    ASSERT_NE(chips, nullptr);
    ASSERT_FALSE(chips->rbs.empty());
    // One chip in the brick's colour is enough; the others may differ.
    bool inBrickColour = false;
    for (const auto& rb : chips->rbs) {
        EXPECT_TRUE(rb->simulated());
        if (rb->gameObject().GetComponent<engine::Image>()->color() == colour) inBrickColour = true;
    }
    EXPECT_TRUE(inBrickColour);
    // Chip i is measured against localPositions[i], so the two lists must keep the same order. The
    // farthest chip decides.
    float moved = 0.0f;
    for (size_t i = 0; i < chips->rbs.size(); ++i)
        moved = std::max(
            moved, Vec3::Distance(chips->rbs[i]->gameObject().localPosition(), chips->localPositions[i]));
    EXPECT_GT(moved, 40.0f) << "the chips fly apart";

    // Together with the 8 frames above this is 48 frames after the burst was found, by when shake
    // and chips must be at rest.
    Frames(40);
    EXPECT_EQ(cam->shakeOffset, Vec3{}) << "the board comes back to rest";
    EXPECT_EQ(cam->shakeRotation, 0.0f);
    EXPECT_FALSE(bomb->activeSelf());
    EXPECT_FALSE(chips->rbs[0]->simulated()) << "the chips rest for the next burst";
}

TEST_F(SceneEffectsTest, BricksBreakingTogetherShakeTheBoardOnce) {
    PlayLevel(LevelFromRows({"D....", ".....", "..H.."}, 3));
    engine::CameraShake* shake = engine::Camera::main()->GetComponent<engine::CameraShake>();
    ASSERT_NE(shake, nullptr);
    FxManager* fx = FxManager::instance();
    ASSERT_NE(fx, nullptr);
    // Four bursts within one frame, at x 0, 100, 200 and 300. All four must show, while the shake
    // is counted once.
    for (int i = 0; i < 4; ++i)
        fx->ShowBrickBomb({100.0f * static_cast<float>(i), 100.0f, 0.0f});
    Frames(1);
    EXPECT_EQ(shake->shakeCount(), 1);
    EXPECT_EQ(ShowingEffects("BrickBomb").size(), 4u);
}

TEST_F(SceneEffectsTest, OnAWinTheSnakeGoesIntoTheDoorHeadFirstAndComesBackWholeOnTheNextBoard) {
    PlayLevel(LevelFromRows({"..D..", ".....", ".....", "..H.."}, 3));
    Press('W');
    RunUntil([&] { return flow().curState == E_FlowState::Success; }, 200);
    ASSERT_EQ(flow().curState, E_FlowState::Success);
    SnakeBody* first = head().bodyBegin;
    ASSERT_NE(first, nullptr);
    // At least two segments are needed, so that the last one is not also the first behind the
    // head.
    ASSERT_NE(first->next(), nullptr);
    SnakeBody* last = head().bodyEnd;
    const Vec3 doorAt = map().door->gameObject().position();

    bool headFirst = false;
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        // The head must be below half its size while the last segment is still at exactly 1. A
        // single such frame in the twelve proves the order; if all parts shrank together, none
        // would be found.
        if (ImageScale(head().imgIcon) < 0.5f && ImageScale(last->img) == 1.0f) headFirst = true;
    }
    EXPECT_TRUE(headFirst) << "the head is going in while the tail still waits";
    // 102 frames after the win was seen, every part must have gone in.
    Frames(90);
    EXPECT_FLOAT_EQ(ImageScale(head().imgIcon), 0.0f);
    for (SnakeBody* b = first; b; b = b->next()) {
        EXPECT_FLOAT_EQ(ImageScale(b->img), 0.0f);
        EXPECT_FLOAT_EQ(ImageScale(b->imgBetween), 0.0f);
        EXPECT_LT(Vec3::Distance(b->gameObject().position(), doorAt), 1.0f)
            << "every part went in at the door";
    }

    flow().ReStart();
    Frames(30);
    Press('W');
    // The level gives the snake 3 segments, so this waits until all of them are out; an earlier
    // stop would leave some unchecked.
    RunUntil([&] { return head().bodyCount == 3; }, 120);
    EXPECT_FLOAT_EQ(ImageScale(head().imgIcon), 1.0f);
    // With an empty chain the loop below would run no check at all.
    ASSERT_NE(head().bodyBegin, nullptr);
    for (SnakeBody* b = head().bodyBegin; b; b = b->next()) {
        EXPECT_FLOAT_EQ(ImageScale(b->img), 1.0f) << "segments from the pool come back at their size";
        EXPECT_FLOAT_EQ(ImageScale(b->imgBetween), 1.0f);
    }
}
