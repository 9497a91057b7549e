/*
 * Checks how random foods, coins and stars age, pay out and free their cells, and how the board's
 * edge and its light respond to a position. The fixture sets short lives before the world is set
 * up; the ageing tests then advance frame by frame and ask whether an element is still the one
 * listed for its cell. Time counts while the level plays and, for a coin, once its brick has
 * broken. The edge test needs no world, and the light test builds a bare scene with a head, its
 * centre and one light.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/board/Brick.h"
#include "game/board/Coin.h"
#include "game/board/Edge.h"
#include "game/board/Edge_Light.h"
#include "game/board/Effects.h"
#include "game/board/FoodRandom.h"
#include "game/board/MapManager.h"
#include "game/board/ParamsText.h"
#include "game/board/Star.h"
#include "game/flow/FlowManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/player/PlayerData.h"
#include "game/snake/SnakeHead.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "support/GameWorld.h"

using testing_support::LevelFromRows;

namespace {

constexpr int kFps = 60;

// Short lives: random food 6 to 8 s, coins 3 to 5 s, fading for the last 2 s. No items: they would take
// cells at random times.
class CollectiblesTest : public testing_support::GameWorld {
  protected:
    void SetUp() override {
        // The parameters are replaced before the base SetUp runs, so that what it builds starts
        // from these lives.
        UseParams(testing_support::ParamsWith({{"foodLifeMinTime", 6},
                                               {"foodLifeMaxTime", 8},
                                               {"coinLifeMinTime", 3},
                                               {"coinLifeMaxTime", 5},
                                               {"fadeTime", 2},
                                               {"ItemCount", 0},
                                               {"extraItemCount", 1000000}}));
        GameWorld::SetUp();
    }
    // The pointer is compared as well as the key: once an element has left, another may be listed
    // for the same cell, and the old key alone would still be found.
    bool Registered(const Element* e) {
        auto it = map().dictOther.find(e->GetKey());
        return it != map().dictOther.end() && it->second == e;
    }
};

}  // namespace

TEST_F(CollectiblesTest, ARandomFoodFadesForItsLastSecondsThenLeavesAndOnlyPlayCounts) {
    PlayLevel(LevelFromRows({"......D", ".......", ".......", ".......", "H......"}, 1));
    std::vector<FoodRandom*> foods = OnBoard<FoodRandom>();
    ASSERT_EQ(foods.size(), 3u);
    // The middle of the run is paused for ten seconds: those frames do not age the foods.
    std::map<FoodRandom*, int> fadeAt, goneAt;
    std::map<FoodRandom*, float> fadePlayed;  // how far the fade animation got before the food left
    int played = 0;
    // Twenty seconds of frames less the ten paused leave ten seconds of play, more than the
    // longest life of eight.
    for (int frame = 1; frame <= 20 * kFps && goneAt.size() < foods.size(); ++frame) {
        if (frame == 3 * kFps) flow().Pause();
        if (frame == 13 * kFps) flow().Continue();
        Frames(1);
        if (flow().curState == E_FlowState::Play) ++played;
        for (FoodRandom* f : foods) {
            if (f->life.isFade && !fadeAt.count(f)) {
                fadeAt[f] = played;
                EXPECT_TRUE(f->anim->IsPlaying("Fade"));
            }
            // Just the first absence is noted, because a pooled food object may be placed again as
            // a replacement.
            if (!Registered(f) && !goneAt.count(f)) goneAt[f] = played;
            // Read while the food is still listed, so the value that stays is the one from the
            // frame before it left.
            if (fadeAt.count(f) && !goneAt.count(f)) fadePlayed[f] = f->anim->stateTime();
        }
    }
    ASSERT_EQ(goneAt.size(), 3u);
    for (FoodRandom* f : foods) {
        ASSERT_TRUE(fadeAt.count(f));
        // A life of 6 to 8 s with a fade of 2 s starts fading after 4 to 6 s, which is 240 to 361
        // frames with one frame of tolerance, and ends after 360 to 481.
        EXPECT_GE(fadeAt[f], 4 * kFps);
        EXPECT_LE(fadeAt[f], 6 * kFps + 1);
        EXPECT_GE(goneAt[f], 6 * kFps);
        EXPECT_LE(goneAt[f], 8 * kFps + 1);
        EXPECT_NEAR(goneAt[f] - fadeAt[f], 2 * kFps, 1) << "the fade lasts the last two seconds";
        EXPECT_GT(fadePlayed[f], 1.9f) << "the fade plays through once, it is not started again every frame";
        EXPECT_EQ(f->gameObject().name().rfind("Pool_", 0), 0u);
    }
    // One replacement per cell step (13 frames), however many left together.
    RunUntil([&] { return map().waitCreateRandeFood == 0; }, 3 * 13);
    EXPECT_EQ(map().waitCreateRandeFood, 0);
    EXPECT_EQ(map().RandomFoodsOnBoard(), 3) << "each food that left was replaced on a later cell step";
}

TEST_F(CollectiblesTest, ACoinUnderABrickDoesNotAgeUntilTheBrickBreaks) {
    PlayLevel(LevelFromRows({"D..", ".1.", "H.."}, 1));
    std::vector<Coin*> coins = OnBoard<Coin>();
    ASSERT_EQ(coins.size(), 1u);
    Coin* coin = coins[0];
    // Thirty seconds is six times the longest coin life, so a coin that aged while hidden would be
    // gone.
    Frames(30 * kFps);
    EXPECT_TRUE(Registered(coin)) << "thirty seconds under the brick";
    EXPECT_FALSE(coin->gameObject().activeSelf());

    // Foods may have left in those thirty seconds, so the debt is noted now and compared later
    // instead of being taken as zero.
    const int debt = map().waitCreateRandeFood;
    map().GetBrick({1, 1})->OnBomb();
    EXPECT_TRUE(coin->gameObject().activeSelf());
    EXPECT_GE(coin->life.timeparm, 3.0f);
    EXPECT_LE(coin->life.timeparm, 5.0f);
    // These 175 frames stay under the shortest life of 180; the 130 after them bring the total to
    // 305, past the longest life of 300.
    Frames(3 * kFps - 5);
    EXPECT_TRUE(Registered(coin)) << "its life starts when it shows";
    Frames(2 * kFps + 10);
    EXPECT_FALSE(Registered(coin));
    EXPECT_FALSE(coin->gameObject().activeSelf());
    EXPECT_EQ(map().poolCoins.back(), coin);
    EXPECT_EQ(coin->gameObject().name().rfind("Pool_", 0), 0u);
    EXPECT_EQ(map().waitCreateRandeFood, debt) << "a coin that leaves is not replaced";
    const auto& free = map().emptyPosKey;
    EXPECT_NE(std::find(free.begin(), free.end(), "1.1"), free.end()) << "its cell is free again";
}

// Each brick of 1 breaks at one ram and costs a segment, so the three owed segments last for both.
// The head then collects the coins from (1, 3) and (1, 4) on its way.
TEST_F(CollectiblesTest, ATakenCoinPaysItsNumberIntoTheRunAndTheProfile) {
    PlayLevel(LevelFromRows({"D..", ".1.", ".1.", "...", "...", ".H."}, 3));
    std::vector<Coin*> coins = OnBoard<Coin>();
    ASSERT_EQ(coins.size(), 2u);
    const int before = PlayerData::instance()->Coin();
    Press('W');
    RunUntil([&] { return head().curAxisPos == AxisPos(1, 4); }, 300);
    EXPECT_EQ(GamePlayManager::CurCoin(), 2);
    EXPECT_EQ(PlayerData::instance()->Coin(), before + 2);
    EXPECT_EQ(testing_support::ShowingTexts("CoinCollect").size(), 2u);
    // (Breaking the last brick shows fever coins, which may reuse the pooled coin objects elsewhere.)
    for (const char* cell : {"1.3", "1.4"})
        EXPECT_EQ(map().dictOther.count(cell), 0u) << cell << ": taken";
}

TEST_F(CollectiblesTest, EachStarTakenRaisesTheCountAndItsCellIsFreedBehindTheSnake) {
    PlayLevel(LevelFromRows({"D..", ".S.", ".S.", ".S.", ".H."}, 1));
    std::vector<int> raised;
    // The event passes the new total, not the step, hence 1, 2, 3 below.
    flow().eventOnStarAdd.Add([&](int n) { raised.push_back(n); });
    Press('W');
    RunUntil([&] { return flow().curStarCount() == 3; }, 200);
    EXPECT_EQ(raised, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(OnBoard<Star>().empty());
    for (Star* s : {map().star01.get(), map().star02.get(), map().star03.get()})
        EXPECT_FALSE(s->gameObject().activeSelf());
    // The snake (head and one segment) now covers (1, 3) and (1, 2); the first star's cell is free again.
    const auto& free = map().emptyPosKey;
    EXPECT_NE(std::find(free.begin(), free.end(), "1.1"), free.end());
    EXPECT_EQ(std::find(free.begin(), free.end(), "1.3"), free.end());
}

// Cells run from 0 to width - 1 and height - 1: (8, 11) is the last cell inside a board of 9 by
// 12, while x 9 or y 12 is already out.
TEST(EdgeTest, OutOfRangeMeansOffTheBoard) {
    Edge edge;
    edge.width = 9;
    edge.height = 12;
    struct Case {
        AxisPos cell;
        bool out;
    };
    const Case cases[] = {{{-1, 0}, true},  {{9, 0}, true},  {{0, 12}, true}, {{0, -1}, true},
                          {{8, 11}, false}, {{0, 0}, false}, {{4, 6}, false}, {{9, 12}, true}};
    for (const Case& c : cases)
        EXPECT_EQ(edge.IsOutRange(c.cell), c.out) << c.cell.GetKey();
}

namespace {
class EdgeLightTest : public testing_support::TestWorld {
  protected:
    // A head whose centre (its first child) sits at `centre`, and a light at `at`.
    Edge_Light* Make(bool horizontal, engine::Vec3 at, engine::Vec3 centre) {
        engine::GameObject* h = scene().Create("Head");
        engine::GameObject* c = scene().Create("Center", h);
        c->localPosition(centre);
        auto* head = h->AddComponent<SnakeHead>();
        engine::GameObject* go = scene().Create("Light");
        go->localPosition(at);
        auto* img = go->AddComponent<engine::Image>();
        img->color(engine::Color(1, 0.9f, 0.5f, 1));
        auto* light = go->AddComponent<Edge_Light>();
        light->isHor = horizontal;
        light->imgIcon = engine::Ref<engine::Image>(img);
        light->target = engine::Ref<SnakeHead>(head);
        light->maxDis = 10;
        return light;
    }
};
}  // namespace

// A horizontal light takes the head's x and keeps its own y and z; a vertical one takes the y.
// Opacity is 1 - distance across / 10: a light at y 0 and a head at y 4 give 0.6, and a distance
// of 10 gives 0.
TEST_F(EdgeLightTest, TheLightFollowsTheHeadAlongItsBorderAndFadesWithTheDistanceAcross) {
    struct Case {
        bool horizontal;
        engine::Vec3 light;
        engine::Vec3 head;
        engine::Vec3 moved;
        float alpha;
    };
    const Case cases[] = {
        {true, {0, 0, 3}, {7, 4, 0}, {7, 0, 3}, 0.6f},
        {true, {0, 20, 0}, {-5, 10, 0}, {-5, 20, 0}, 0.0f},
        {false, {0, 0, 0}, {4, 9, 0}, {0, 9, 0}, 0.6f},
        {false, {30, 0, 0}, {30, -2, 0}, {30, -2, 0}, 1.0f},
        {true, {1, 1, 0}, {1, 3.5f, 0}, {1, 1, 0}, 0.75f},
    };
    for (const Case& c : cases) {
        engine::ResetAll();
        Edge_Light* light = Make(c.horizontal, c.light, c.head);
        Frames(1);
        engine::Vec3 p = light->gameObject().position();
        EXPECT_FLOAT_EQ(p.x, c.moved.x);
        EXPECT_FLOAT_EQ(p.y, c.moved.y);
        EXPECT_FLOAT_EQ(p.z, c.moved.z);
        engine::Color col = light->imgIcon->color();
        // An absolute tolerance is used because one expected opacity is 0, where a relative
        // comparison would accept next to no rounding error.
        EXPECT_NEAR(col.a, c.alpha, 1e-6f);
        EXPECT_FLOAT_EQ(col.r, 1.0f) << "only the opacity changes";
        EXPECT_FLOAT_EQ(col.g, 0.9f);
    }
}
