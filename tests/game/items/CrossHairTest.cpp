/*
 * Releases crosshairs at the bricks of small boards and checks which bricks they choose, when they
 * land and what they break. CrossHair::Init fills one shared target list and sends pooled copies,
 * and a copy reaches its brick through an index into that list. A later release or a new board
 * therefore changes what the copies already in the air will hit. The tests call Init directly or
 * let the snake take the item, then step frames past the flight and count bricks, sounds and
 * active copies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/board/Brick.h"
#include "game/board/MapManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/items/CrossHair.h"
#include "game/items/ItemWorld.h"
#include "game/player/PlayerData.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/VisualStateMachine.h"

namespace {
constexpr int kFlight = 60;  // frames in which every crosshair has landed

class CrossHairTest : public testing_support::ItemWorld {
  protected:
    CrossHair& aim() { return *CrossHair::instance(); }
    int Bricks() { return static_cast<int>(map().dictBrick.size()); }
    static int Played(const std::string& sound) {
        const auto& h = engine::Audio::history();
        return static_cast<int>(std::count(h.begin(), h.end(), sound));
    }
};
}  // namespace

TEST_F(CrossHairTest, ABrickOnTheDoorOrAStarIsAlwaysAimedAtFirst) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        AxisPos covered;
    };
    // Rows run from the top down while y counts up from the bottom, so in five rows the T of the
    // third row is the brick at (2, 2) and the U is the one at (4, 2).
    const Case cases[] = {
        {"door", {"3.3.3.", "......", "..T.3.", "H...SS", "3....S"}, {2, 2}},
        {"star", {"3.3.3.", "......", "..3.U.", "H...SD", "3....S"}, {4, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayRows(c.rows, 1);
        Brick* covering = map().GetBrick(c.covered);
        ASSERT_NE(covering, nullptr);
        // With six bricks on each board, a first target drawn at random would hardly be the
        // covering brick under all twelve seeds.
        for (uint64_t seed = 1; seed <= 12; ++seed) {
            engine::Random::InitState(seed);
            aim().Init({0, 0, 0}, 2);
            ASSERT_EQ(aim().targets.size(), 2u);
            EXPECT_EQ(aim().targets[0], covering) << "seed " << seed;
            EXPECT_NE(aim().targets[1], covering);
        }
    }
}

TEST_F(CrossHairTest, AReleaseOfThreeOnTwoBricksSendsTwoThatBlowThemUp) {
    // Each brick has a life of 9, so an empty board at the end shows that one crosshair breaks a
    // brick whatever life it has left.
    PlayRows({"......", "..9...", "H...9.", "S.S.SD"}, 1);
    engine::Audio::ClearHistory();
    const engine::Vec3 from{100, 200, 0};
    aim().Init(from, 3);
    EXPECT_EQ(aim().targets.size(), 2u);
    EXPECT_EQ(CrossHairsFlying(), 2);
    // Each crosshair starts on the taken item and knows its brick.
    engine::GameObject* pool = scene().Find("Pool_CrossHair");
    // Copies that are not in use stay in the pool as inactive children and have to be skipped.
    for (engine::GameObject* copy : pool->children()) {
        if (!copy->activeSelf()) continue;
        auto* fsm = copy->GetComponent<engine::VisualStateMachine>();
        EXPECT_EQ(fsm->state(), "Fly");
        EXPECT_EQ(copy->GetChild(0)->position(), from);
        EXPECT_EQ(fsm->GetVector("startPos"), from);
        int i = fsm->GetInt("index");
        EXPECT_EQ(fsm->GetVector("toPos"), aim().targets.at(static_cast<size_t>(i))->centerPos());
    }
    Frames(3);
    EXPECT_EQ(Bricks(), 2) << "the bricks break when the crosshairs land, not before";
    Frames(kFlight);
    EXPECT_EQ(Bricks(), 0);
    EXPECT_EQ(CrossHairsFlying(), 0);
    EXPECT_EQ(Played("brick_broke"), 2);
    EXPECT_TRUE(GamePlayManager::enterFever);
}

TEST_F(CrossHairTest, ASecondReleaseWhileCrosshairsFlyNeverHitsTwiceOrFails) {
    PlayRows({"9.9...", "......", "H.9.9.", "S.S.SD"}, 1);
    engine::Audio::ClearHistory();
    aim().Init({0, 0, 0}, 2);
    Frames(5);
    // This replaces the list of two targets with a list of one while two crosshairs are still on
    // their way.
    aim().Init({0, 0, 0}, 1);
    Frames(kFlight);
    // The first release's crosshairs land on the new list: index 0 blows its brick up, index 1 is beyond
    // it; the second release's crosshair finds its brick gone.
    EXPECT_EQ(Bricks(), 3);
    EXPECT_EQ(Played("brick_broke"), 1);
    EXPECT_EQ(CrossHairsFlying(), 0);
    EXPECT_EQ(AllErrors(), 0);
}

TEST_F(CrossHairTest, ANewBoardCallsBackTheCrosshairsInTheAir) {
    const std::vector<std::string> rows = {"9.9...", "......", "H.9.9.", "S.S.SD"};
    PlayRows(rows, 1);
    aim().Init({0, 0, 0}, 4);
    Frames(5);
    PlayRows(rows, 1);
    EXPECT_EQ(CrossHairsFlying(), 0);
    EXPECT_TRUE(aim().targets.empty());
    // Stepping past the landing time shows that the old crosshairs were really stopped; ones that
    // were merely hidden could still break bricks of the new board.
    Frames(kFlight);
    EXPECT_EQ(Bricks(), 4);
}

TEST_F(CrossHairTest, TheCrosshairItemSendsItsValuePlusTheCharactersBonus) {
    struct Case {
        const char* character;
        int flying;
    };
    for (const Case& c : {Case{"snake", 1}, Case{"fog", 2}, Case{"monkey", 3}}) {
        SCOPED_TRACE(c.character);
        PlayerData::instance()->CurCharName(c.character);
        PlayRows({"9.9...", "......", "H.9.9.", "S.S.SD"}, 1, {{Item::Type::CrossHair, 1, 1}});
        Press('D');
        // Waiting ends as soon as the item is gone, while its crosshairs are still flying; once
        // they land the count drops to 0.
        RunUntil([&] { return !ItemOf(Item::Type::CrossHair).gameObject().activeSelf(); }, 40);
        EXPECT_EQ(CrossHairsFlying(), c.flying);
        Frames(kFlight);
        EXPECT_EQ(Bricks(), 4 - c.flying);
    }
}
