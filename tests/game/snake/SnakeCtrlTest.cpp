/*
 * Checks how keys and swipes become turn requests for the snake's head, and how the controller
 * names, hands out and takes back body segments. A first accepted request shows at once in the
 * head's curDir, and later ones wait in listNextDir, so the tests read both to tell which input
 * was taken and how many. Keys need a frame to be read, while a raised swipe acts without one.
 * Each case starts its own level, because a direction once taken would affect the next request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/ParamsText.h"
#include "game/flow/FlowManager.h"
#include "game/snake/SnakeBody.h"
#include "game/snake/SnakeCtrl.h"
#include "game/snake/SnakeHead.h"
#include "game/snake/SwipeTools.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "support/GameWorld.h"

using testing_support::LevelFromRows;

namespace {

class SnakeCtrlTest : public testing_support::GameWorld {
  protected:
    // The parameters are handed over before the base SetUp(), so that the world starts with them.
    // With random food and items switched off, the snake grows only by what the level gives it.
    void SetUp() override {
        UseParams(testing_support::ParamsWith(
            {{"randomFoodCount", 0}, {"ItemCount", 0}, {"extraItemCount", 1000000}}));
        GameWorld::SetUp();
    }
    // All the keys go down before the single frame, so the controller meets them together and has
    // to choose. No frame runs after they are released.
    void PressTogether(const std::string& keys) {
        for (char k : keys)
            engine::Input::PressKey(Key(k));
        Frames(1);
        for (char k : keys)
            engine::Input::ReleaseKey(Key(k));
    }
    // W A S D, and the arrow keys as ^ < v >.
    static engine::KeyCode Key(char k) {
        // D has no case of its own: it and every character not listed fall to the default and
        // steer right.
        switch (k) {
            case 'W':
                return engine::KeyCode::W;
            case 'A':
                return engine::KeyCode::A;
            case 'S':
                return engine::KeyCode::S;
            case '^':
                return engine::KeyCode::Up;
            case '<':
                return engine::KeyCode::Left;
            case 'v':
                return engine::KeyCode::Down;
            case '>':
                return engine::KeyCode::Right;
            default:
                return engine::KeyCode::D;
        }
    }
    // Follows the links from the first segment to the last. A snake without a body gives an empty
    // list.
    std::vector<std::string> ChainNames() {
        std::vector<std::string> out;
        for (SnakeBody* b = head().bodyBegin; b; b = b->next())
            out.push_back(b->gameObject().name());
        return out;
    }
    // The head stands in the middle with three free cells on every side, so no direction is
    // blocked at the start. The 0 means no segments to grow.
    const std::string kOpen =
        LevelFromRows({"D......", ".......", ".......", "...H...", ".......", ".......", "......."}, 0);
};

}  // namespace

TEST_F(SnakeCtrlTest, OneKeyAFrameInTheOrderUpLeftRightDown) {
    struct Case {
        const char* keys;
        AxisDir taken;
    };
    // Every pair of keys, both ways round where it matters, then all four.
    const Case cases[] = {{"WA", AxisDir::NORTH}, {"AW", AxisDir::NORTH},  {"WD", AxisDir::NORTH},
                          {"DW", AxisDir::NORTH}, {"WS", AxisDir::NORTH},  {"SW", AxisDir::NORTH},
                          {"AD", AxisDir::WEST},  {"DA", AxisDir::WEST},   {"AS", AxisDir::WEST},
                          {"SA", AxisDir::WEST},  {"DS", AxisDir::EAST},   {"SD", AxisDir::EAST},
                          {"S", AxisDir::SOUTH},  {"SDAW", AxisDir::NORTH}};
    for (const Case& c : cases) {
        PlayLevel(kOpen);
        PressTogether(c.keys);
        EXPECT_EQ(head().curDir, c.taken) << c.keys;
        // For "WA", north is taken as the first direction. Had west been sent too, it would be
        // waiting in this queue.
        EXPECT_TRUE(head().listNextDir.empty()) << c.keys << ": only one request";
    }
}

TEST_F(SnakeCtrlTest, TheArrowKeysSteerAsTheLettersDo) {
    struct Case {
        const char* keys;
        AxisDir taken;
    };
    const Case cases[] = {{"^", AxisDir::NORTH}, {"<", AxisDir::WEST},   {">", AxisDir::EAST},
                          {"v", AxisDir::SOUTH}, {">^", AxisDir::NORTH}, {"v<", AxisDir::WEST}};
    for (const Case& c : cases) {
        PlayLevel(kOpen);
        PressTogether(c.keys);
        EXPECT_EQ(head().curDir, c.taken) << c.keys;
        EXPECT_TRUE(head().listNextDir.empty()) << c.keys << ": only one request";
    }
}

TEST_F(SnakeCtrlTest, NeitherSwipesNorKeysSteerWhilePausedOrWhileTimeStandsStill) {
    PlayLevel(kOpen);
    flow().Pause();
    // Three ways in are tried during the pause: the handler itself, the swipe event and a key.
    ctrl().OnSwipe(SwipeDirection::Left);
    SwipeTools::insatnce->onSwipeDeteced.Raise(SwipeDirection::Up);
    Press('D');
    flow().Continue();
    // Runs two frames after the pause, so that a request merely held back would show up now.
    Frames(2);
    EXPECT_EQ(head().curDir, AxisDir::NONE);
    // A full-screen ad stops time during play: a swipe made on the ad is no turn.
    engine::Time::timeScale(0.0f);
    SwipeTools::insatnce->onSwipeDeteced.Raise(SwipeDirection::Up);
    Press('D');
    engine::Time::timeScale(1.0f);
    Frames(2);
    EXPECT_EQ(head().curDir, AxisDir::NONE);

    struct Case {
        SwipeDirection swipe;
        AxisDir dir;
    };
    // The counterpart to the checks above: in normal play the same event does steer, in all four
    // directions.
    for (const Case& c :
         {Case{SwipeDirection::Left, AxisDir::WEST}, Case{SwipeDirection::Right, AxisDir::EAST},
          Case{SwipeDirection::Up, AxisDir::NORTH}, Case{SwipeDirection::Down, AxisDir::SOUTH}}) {
        PlayLevel(kOpen);
        SwipeTools::insatnce->onSwipeDeteced.Raise(c.swipe);
        EXPECT_EQ(head().curDir, c.dir) << ToString(c.swipe);
    }
}

TEST_F(SnakeCtrlTest, ASwipeThatIsNoSingleDirectionIsLoggedByNameAndDropped) {
    PlayLevel(kOpen);
    // Horizontal and All each stand for more than one direction, so there is no single turn to
    // pass on. The head stays without a direction, and the name goes to the log as information.
    ctrl().OnSwipe(SwipeDirection::Horizontal);
    ctrl().OnSwipe(SwipeDirection::All);
    EXPECT_EQ(head().curDir, AxisDir::NONE);
    EXPECT_EQ(Infos("Horizontal"), 1);
    EXPECT_EQ(Infos("All"), 1);
}

TEST_F(SnakeCtrlTest, SegmentsAreNamedAfterTheBodyCountWhenHandedOutNewOrReused) {
    PlayLevel(LevelFromRows(
        {"D..", "...", "...", "...", "...", "...", "...", "...", "...", "...", "...", "H.."}, 8));
    Press('W');
    // The column leaves eleven cells above the head, enough to grow all eight segments at one a
    // cell before the top.
    RunUntil([&] { return head().bodyCount == 8; }, 200);
    const std::vector<std::string> names = {"Body_0", "Body_1", "Body_2", "Body_3",
                                            "Body_4", "Body_5", "Body_6", "Body_7"};
    EXPECT_EQ(ChainNames(), names);
    // Counted once the first snake is full grown and compared at the end. An equal number then
    // means the second snake took its segments from the pool.
    const size_t made = scene().FindObjectsOfType<SnakeBody>(true).size();
    EXPECT_EQ(ctrl().curBodys.size(), 8u);
    EXPECT_EQ(head().bodyEnd->gameObject().GetSiblingIndex(), 0) << "drawn beneath the others";

    // A new level puts the chain back into the pool; the next snake reuses it under the same names.
    PlayLevel(LevelFromRows(
        {"D..", "...", "...", "...", "...", "...", "...", "...", "...", "...", "...", "H.."}, 8));
    // Looked at before the next key press, because the new snake draws on the pool as soon as it
    // grows.
    EXPECT_EQ(ctrl().poolBody.size(), 8u);
    EXPECT_TRUE(ctrl().curBodys.empty());
    for (SnakeBody* b : ctrl().poolBody)
        EXPECT_EQ(b->gameObject().name(), "BodyPool");
    Press('W');
    RunUntil([&] { return head().bodyCount == 8; }, 200);
    // Reused segments come out of the pool named "BodyPool" and must be numbered from Body_0
    // again, as new ones are.
    EXPECT_EQ(ChainNames(), names);
    EXPECT_EQ(scene().FindObjectsOfType<SnakeBody>(true).size(), made) << "no new segment was made";
}
