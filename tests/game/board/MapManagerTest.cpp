/*
 * Builds boards from rows of characters and checks the map's bookkeeping: which cells are free,
 * which element answers for a cell, and what goes back to a pool. The list of free keys, the
 * dictionaries of bricks and of other elements and the window of snake cells have to agree, and
 * the tests compare them after building, breaking, eating and restarting. Random foods take random
 * cells, so tests that need fixed cells remove them first. A food that hides is owed a
 * replacement, and that debt is paid on later cell steps.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/board/Brick.h"
#include "game/board/Coin.h"
#include "game/board/Door.h"
#include "game/board/Edge.h"
#include "game/board/Food.h"
#include "game/board/FoodRandom.h"
#include "game/board/LevelInfo.h"
#include "game/board/MapManager.h"
#include "game/board/Star.h"
#include "game/flow/FlowManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/items/Item.h"
#include "game/snake/SnakeHead.h"
#include "platform/CanvasScaler.h"
#include "platform/GameObject.h"
#include "support/GameWorld.h"

using testing_support::LevelFromRows;

namespace {

using Keys = std::set<std::string>;

class MapManagerTest : public testing_support::GameWorld {
  protected:
    // The set drops duplicates, so a key listed twice shows only when the list's size is compared
    // with the set's.
    Keys Free() { return {map().emptyPosKey.begin(), map().emptyPosKey.end()}; }
    static Keys AllCells(int w, int h) {
        Keys all;
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < h; ++y)
                all.insert(AxisPos::GetKey(x, y));
        return all;
    }
    // Counts inactive objects too, so pooled ones are included and a rebuild that makes new
    // objects instead of reusing them raises the number.
    template <class T>
    int ObjectsOfType() {
        return static_cast<int>(scene().FindObjectsOfType<T>(true).size());
    }
    // Takes the random foods off the board without owing replacements, so that a test owns every cell.
    void ClearRandomFoods() {
        // OnBoard hands back a separate vector, so the board's own records may change during the
        // loop. Hide would raise waitCreateRandeFood; this call puts the food in the pool and
        // leaves the debt alone.
        for (FoodRandom* f : OnBoard<FoodRandom>())
            map().AddRandomFoodToPool(f);
    }
    Brick* BrickAt(int x, int y) { return map().GetBrick({x, y}); }
};

// A 7 x 9 board with a star under a brick, a placed food, an item and three bricks that hide nothing.
const std::vector<std::string> kMixed = {
    "......D",  // y 8
    ".3..S..",  // y 7
    "...U...",  // y 6: a star under a brick of 9
    "F....2.",  // y 5
    "..L....",  // y 4
    ".......",  // y 3
    "...H...",  // y 2
    "1......",  // y 1
    ".......",  // y 0
};

}  // namespace

// Of 63 cells, the bricks and placed elements take nine, as the star at 3.6 lies under a brick and
// shares its cell. The three random foods take three more, which leaves 51 free.
TEST_F(MapManagerTest, AfterABuildOnlyCellsHoldingNothingAreFree) {
    PlayLevel(LevelFromRows(kMixed, 2));
    const Keys bricks = {"1.7", "3.6", "5.5", "0.1"};
    // Door, the three stars (the third goes to the top right corner's column), the placed food, the item.
    const Keys placed = {"6.8", "4.7", "3.6", "6.6", "0.5", "2.4"};
    std::vector<FoodRandom*> foods = OnBoard<FoodRandom>();
    ASSERT_EQ(foods.size(), 3u) << "the start count of random foods";

    Keys expected = AllCells(7, 9);
    for (const auto& k : bricks)
        expected.erase(k);
    for (const auto& k : placed)
        expected.erase(k);
    for (FoodRandom* f : foods) {
        EXPECT_EQ(placed.count(f->GetKey()) + bricks.count(f->GetKey()), 0u) << f->GetKey();
        EXPECT_TRUE(f->gameObject().activeSelf());
        expected.erase(f->GetKey());
    }
    EXPECT_EQ(Free(), expected);
    EXPECT_EQ(map().emptyPosKey.size(), Free().size()) << "a key is listed at most once";
    EXPECT_TRUE(map().snakeCells.empty());
    // The start cell is still listed when the foods are drawn, so one may land on it; the check is
    // then skipped.
    bool headOnFood = false;
    for (FoodRandom* f : foods)
        headOnFood = headOnFood || f->GetKey() == "3.2";
    if (!headOnFood) {
        EXPECT_EQ(Free().count("3.2"), 1u) << "the start cell leaves the list only when entered";
    }

    // The three bricks that hide nothing each hide a coin, inactive until the brick breaks.
    std::vector<Coin*> coins = OnBoard<Coin>();
    Keys coinCells;
    for (Coin* c : coins) {
        coinCells.insert(c->GetKey());
        EXPECT_FALSE(c->gameObject().activeSelf()) << c->GetKey();
        EXPECT_EQ(c->num, 1);
    }
    EXPECT_EQ(coinCells, (Keys{"1.7", "5.5", "0.1"}));
    EXPECT_FALSE(map().star02->gameObject().activeSelf()) << "the star under the brick is hidden";
    EXPECT_TRUE(map().star01->gameObject().activeSelf());
}

// Five plain bricks show the limit of three. A brick over the door or a star is passed over, so
// the third board has two bricks and no coin.
TEST_F(MapManagerTest, AtMostThreeCoinsHideUnderBricksThatHideNothingElse) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        size_t coins;
    };
    const Case cases[] = {
        {"one plain brick", {"D..", ".1.", "H.."}, 1},
        {"five plain bricks", {"D1111", "....1", "H...."}, 3},
        {"a brick over the door and one over a star", {"T..", ".U.", "H.."}, 0},
        {"no brick", {"D..", "...", "H.."}, 0},
    };
    for (const Case& c : cases) {
        PlayLevel(LevelFromRows(c.rows, 1));
        std::vector<Coin*> coins = OnBoard<Coin>();
        EXPECT_EQ(coins.size(), c.coins) << c.name;
        for (Coin* coin : coins) {
            EXPECT_NE(BrickAt(coin->pos.xPos, coin->pos.yPos), nullptr) << c.name;
            EXPECT_FALSE(map().HasStarOrDoor(coin->pos)) << c.name;
        }
    }
}

TEST_F(MapManagerTest, WhatABrickHidesShowsWhenItBreaksAndItsCellStaysTaken) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::function<Element*(MapManager&)> hidden;
    };
    const Case cases[] = {
        {"door", {"...", ".T.", "H.."}, [](MapManager& m) -> Element* { return m.door.get(); }},
        {"star", {"D..", ".U.", "H.."}, [](MapManager& m) -> Element* { return m.star01.get(); }},
    };
    for (const Case& c : cases) {
        PlayLevel(LevelFromRows(c.rows, 1));
        Element* e = c.hidden(map());
        ASSERT_EQ(e->GetKey(), "1.1") << c.name;
        EXPECT_FALSE(e->gameObject().activeSelf()) << c.name;
        EXPECT_EQ(map().GetElement({1, 1}), BrickAt(1, 1)) << c.name << ": the brick answers for its cell";
        // Breaking the brick hands its cell to the element below it, so the key must not return to
        // the free list.
        BrickAt(1, 1)->OnBomb();
        EXPECT_TRUE(e->gameObject().activeSelf()) << c.name;
        EXPECT_EQ(map().GetElement({1, 1}), e) << c.name;
        EXPECT_EQ(Free().count("1.1"), 0u) << c.name;
    }
}

TEST_F(MapManagerTest, BreakingTheLastBrickEntersFeverAndARebuildClearsIt) {
    PlayLevel(LevelFromRows({"D..", "1.2", "H.."}, 1));
    BrickAt(0, 1)->OnBomb();
    EXPECT_FALSE(GamePlayManager::enterFever) << "one brick is left";
    BrickAt(2, 1)->OnBomb();
    EXPECT_TRUE(GamePlayManager::enterFever);
    EXPECT_FALSE(map().HasBrick());
    // The flag is static and outlives the board, so the build itself has to clear it.
    PlayLevel(LevelFromRows({"D..", "1.2", "H.."}, 1));
    EXPECT_FALSE(GamePlayManager::enterFever);
}

TEST_F(MapManagerTest, GetElementAnswersEdgeBrickElementOrNothing) {
    PlayLevel(LevelFromRows({"D..", "SU.", "H.."}, 1));
    // A random food could lie on (2, 1), the cell that must answer with nothing.
    ClearRandomFoods();
    struct Case {
        AxisPos cell;
        Element* expected;
    };
    // A cell off the board answers with the edge however far out it is. The rows name just two
    // stars; the third is put at (2, 0).
    const Case cases[] = {
        {{-1, 0}, map().edge.get()},  {{3, 0}, map().edge.get()},   {{0, 3}, map().edge.get()},
        {{0, -1}, map().edge.get()},  {{-5, 40}, map().edge.get()}, {{2, 1}, nullptr},
        {{1, 1}, BrickAt(1, 1)},      {{0, 1}, map().star01.get()}, {{0, 2}, map().door.get()},
        {{2, 0}, map().star03.get()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(map().GetElement(c.cell), c.expected) << c.cell.GetKey();

    // A cell the snake covers is neither free nor registered: nothing, and a line in the log.
    map().AddSnakePos({1, 0});
    EXPECT_EQ(map().GetElement({1, 0}), nullptr);
    EXPECT_EQ(Infos("当前位置不为空，但emptyPosKey没有此值 - 1.0"), 1);
}

TEST_F(MapManagerTest, TheSnakeWindowFreesTheOldestCellOncePerStep) {
    struct Case {
        int keys;
        int bodyCount;
        bool freed;
    };
    // One cell is freed when the window holds more than bodyCount + 1 cells, enough for the body
    // and the head. Five cells with a body of 3 exceed 4 and leave 4; four cells do not. Three
    // cells with a body of 1 exceed 2 and leave 2.
    const Case cases[] = {{4, 3, false}, {5, 3, true}, {3, 1, true},
                          {2, 1, false}, {2, 0, true}, {1, 0, false}};
    for (const Case& c : cases) {
        PlayLevel(LevelFromRows({"......D", ".......", "H......"}, 1));
        ClearRandomFoods();
        // The cells are entered from x 0 upward, which makes (0, 1) the oldest and the one to be
        // freed.
        for (int x = 0; x < c.keys; ++x)
            map().AddSnakePos({x, 1});
        EXPECT_EQ(Free().count("0.1"), 0u);
        map().RemoveSnakePos(c.bodyCount);
        const int left = c.freed ? c.keys - 1 : c.keys;
        EXPECT_EQ(static_cast<int>(map().snakeCells.size()), left) << c.keys << " keys, body " << c.bodyCount;
        EXPECT_EQ(Free().count("0.1"), c.freed ? 1u : 0u) << c.keys << " keys, body " << c.bodyCount;
    }

    // Entering a listed cell adds nothing; the window then shortens by one.
    map().AddSnakePos({0, 2});
    const size_t before = map().snakeCells.size();
    map().AddSnakePos({0, 2});
    EXPECT_EQ(map().snakeCells.size(), before);
}

TEST_F(MapManagerTest, ACellEnteredAgainIsTheNewestOfTheWindowAndIsNotFreedUnderTheHead) {
    // A snake of one segment that lost two: its window of four cells is longer than it needs. The head then
    // enters the oldest listed cell again (as after a ram, which sends it back a cell).
    PlayLevel(LevelFromRows({"......D", ".......", "H......"}, 1));
    ClearRandomFoods();
    for (int x = 0; x < 4; ++x)
        map().AddSnakePos({x, 1});
    // Entering (0, 1) again moves it from the front of the list to the end. Left in front, it
    // would be the next cell freed, while the head stands on it.
    map().AddSnakePos({0, 1});
    EXPECT_EQ(map().snakeCells, (std::vector<AxisPos>{{1, 1}, {2, 1}, {3, 1}, {0, 1}}));
    map().RemoveSnakePos(1);
    EXPECT_EQ(Free().count("0.1"), 0u) << "the head's cell stays taken";
    EXPECT_EQ(Free().count("1.1"), 1u) << "the cell left longest ago is freed";
}

TEST_F(MapManagerTest, AFoodThatLeavesIsReplacedOnALaterCellStepOnePerStep) {
    PlayLevel(LevelFromRows({"......D", ".......", ".......", "H......"}, 1));
    std::vector<FoodRandom*> foods = OnBoard<FoodRandom>();
    ASSERT_EQ(foods.size(), 3u);
    EXPECT_EQ(map().waitCreateRandeFood, 0);
    // Each Hide frees the cell, pools the object and raises the debt by one.
    foods[0]->Hide();
    foods[1]->Hide();
    EXPECT_EQ(map().waitCreateRandeFood, 2);
    EXPECT_EQ(map().RandomFoodsOnBoard(), 1);
    EXPECT_EQ(foods[1]->gameObject().name().rfind("Pool_", 0), 0u);

    // Taken before the step, which removes the food from the front of the pool.
    FoodRandom* next = map().poolRandomFoods.front();
    flow().OnMaxFrame();
    EXPECT_EQ(map().RandomFoodsOnBoard(), 2);
    EXPECT_EQ(map().waitCreateRandeFood, 1);
    EXPECT_TRUE(next->gameObject().activeSelf()) << "the first food of the pool is placed";
    EXPECT_EQ(next->gameObject().name(), "G_" + next->GetKey());
    EXPECT_EQ(Free().count(next->GetKey()), 0u);
    flow().OnMaxFrame();
    EXPECT_EQ(map().RandomFoodsOnBoard(), 3);
    EXPECT_EQ(map().waitCreateRandeFood, 0);
    flow().OnMaxFrame();
    EXPECT_EQ(map().RandomFoodsOnBoard(), 3) << "nothing is owed";

    // A rebuild keeps the debt.
    OnBoard<FoodRandom>()[0]->Hide();
    // The rebuild places its usual three foods and leaves the old debt of one, so the next step
    // brings the board to four.
    PlayLevel(LevelFromRows({"......D", ".......", ".......", "H......"}, 1));
    EXPECT_EQ(map().waitCreateRandeFood, 1);
    EXPECT_EQ(map().RandomFoodsOnBoard(), 3);
    flow().OnMaxFrame();
    EXPECT_EQ(map().RandomFoodsOnBoard(), 4);
}

// Six cells hold three stars, the door, the start cell and one other, so just two of the usual
// three foods find a place.
TEST_F(MapManagerTest, WithNoFreeCellTheDebtWaitsAndNothingBreaks) {
    // Three stars, the door and two cells that take the first two random foods (the start cell is free).
    PlayLevel(LevelFromRows({"SSS", "H.D"}, 1));
    ASSERT_EQ(map().RandomFoodsOnBoard(), 2);
    EXPECT_FALSE(map().HasEmptyPos());

    // With nothing free the answer is (0, 0), which is also a real cell, so a caller has to ask
    // HasEmptyPos first.
    EXPECT_EQ(map().GetAnEmptyPos(), AxisPos(0, 0));
    EXPECT_EQ(Errors("no empty Pos"), 1);
    EXPECT_EQ(map().DrawCoinByFever(5), nullptr);

    std::vector<FoodRandom*> foods = OnBoard<FoodRandom>();
    ASSERT_EQ(foods.size(), 2u);
    foods[0]->Hide();
    // DrawRandomFood does not pay the debt, which stays at 1 and now has no cell left.
    ASSERT_NE(map().DrawRandomFood(), nullptr) << "an extra food takes the freed cell at once";
    EXPECT_EQ(map().waitCreateRandeFood, 1);
    flow().OnMaxFrame();
    EXPECT_EQ(map().waitCreateRandeFood, 1) << "no free cell: the debt waits";
    EXPECT_EQ(map().DrawRandomFood(), nullptr);
    // The debt rises to 2 with one cell free; the step places one food, so the debt falls to 1 and
    // two foods are on the board.
    foods[1]->Hide();
    flow().OnMaxFrame();
    EXPECT_EQ(map().waitCreateRandeFood, 1);
    EXPECT_EQ(map().RandomFoodsOnBoard(), 2);
}

TEST_F(MapManagerTest, ARestartRebuildsTheSameBoardFromTheSamePools) {
    const std::string level = LevelFromRows(
        {
            "...D...",
            ".2...S.",
            "...U...",
            "F.3..1.",
            ".......",
            "...H...",
            ".......",
        },
        4);
    PlayLevel(level);
    // Records what must be equal after a restart. Random foods and coins have no fixed cells, so
    // the foods are left out and the coins are just counted.
    auto snapshot = [&] {
        std::map<std::string, std::string> s;
        for (auto& [key, b] : map().dictBrick)
            s["brick " + key] = std::to_string(b->count);
        for (auto& [key, e] : map().dictOther) {
            if (dynamic_cast<FoodRandom*>(e) || dynamic_cast<Coin*>(e)) continue;  // random cells
            s[std::string(ToString(e->ElementType())) + " " + key] =
                e->gameObject().activeSelf() ? "on" : "off";
        }
        s["head"] = head().curAxisPos.GetKey();
        s["coins under bricks"] = std::to_string(OnBoard<Coin>().size());
        return s;
    };
    const auto first = snapshot();
    // Noted before play begins; the later rounds may move objects between board and pools but must
    // not raise these totals.
    const int bricks = ObjectsOfType<Brick>(), foods = ObjectsOfType<Food>(), coins = ObjectsOfType<Coin>();
    const int randomFoods = ObjectsOfType<FoodRandom>();

    // Play: the snake heads north, takes the placed food's row, rams the brick of 3 above it.
    Press('W');
    Frames(60);
    Press('A');
    Frames(200);
    for (int round = 0; round < 3; ++round) {
        flow().ReStart();
        Frames(1);
        EXPECT_EQ(snapshot(), first) << "restart " << round;
        EXPECT_EQ(flow().curState, E_FlowState::Play);
        // The starting length is owed, not present: the body is empty and the four segments are
        // added as the snake moves.
        EXPECT_EQ(head().bodyCount, 0);
        EXPECT_EQ(head().extendCount, 4);
        EXPECT_EQ(head().curDir, AxisDir::NONE);
        EXPECT_EQ(flow().curStarCount(), 0);
        Press('W');
        Frames(120);
    }
    EXPECT_EQ(ObjectsOfType<Brick>(), bricks) << "bricks come back from their pool";
    EXPECT_EQ(ObjectsOfType<Food>(), foods);
    EXPECT_EQ(ObjectsOfType<Coin>(), coins);
    EXPECT_EQ(ObjectsOfType<FoodRandom>(), randomFoods);
}

TEST_F(MapManagerTest, AnEatenPlacedFoodGoesBackToItsPool) {
    const std::string level = LevelFromRows({"..D", "...", ".F.", ".H."}, 1);
    PlayLevel(level);
    ASSERT_EQ(OnBoard<Food>().size(), 1u);
    Food* food = OnBoard<Food>()[0];
    Press('W');
    RunUntil([&] { return head().curAxisPos == AxisPos(1, 1); }, 60);
    EXPECT_FALSE(food->gameObject().activeSelf());
    EXPECT_EQ(food->gameObject().name(), "Pool_Food_1.1");
    EXPECT_TRUE(OnBoard<Food>().empty());
    ASSERT_EQ(map().poolFoods.size(), 1u);
    EXPECT_EQ(map().poolFoods[0], food);
    // The sum is compared because an owed segment moves from extendCount to bodyCount when the
    // snake grows.
    EXPECT_EQ(head().extendCount + head().bodyCount, 1) << "a placed food does not grow the snake";
    PlayLevel(level);
    ASSERT_EQ(OnBoard<Food>().size(), 1u);
    EXPECT_EQ(OnBoard<Food>()[0], food) << "the same object comes back";
    EXPECT_TRUE(map().poolFoods.empty());
}

TEST_F(MapManagerTest, TheScreenIsFittedToTheBoardWithSixteenPercentMoreHeightAndTheBoardCentred) {
    struct Case {
        std::vector<std::string> rows;
        engine::Vec2 reference;  // 128 units a cell; the height and 16 % more
        engine::Vec2 offset;     // the cells shifted by half the board, so that its middle sits on the centre
    };
    // The reference is 128 units per cell with the height times 1.16: five rows give 640 * 1.16 =
    // 742.4. The offset is minus half the plain size, without the extra 16 %, so seven columns
    // give -448 and five rows -320.
    const Case cases[] = {
        {{"..D", "...", "H.."}, {384.0f, 445.44f}, {-192.0f, -192.0f}},
        {{"......D", ".......", ".......", ".......", "H......"}, {896.0f, 742.4f}, {-448.0f, -320.0f}},
        {{"D", ".", ".", ".", ".", ".", ".", ".", ".", "H"}, {128.0f, 1484.8f}, {-64.0f, -640.0f}},
    };
    for (const Case& c : cases) {
        PlayLevel(LevelFromRows(c.rows, 0));
        ASSERT_TRUE(map().canvasScaler && map().child);
        const engine::Vec2 r = map().canvasScaler->referenceResolution();
        EXPECT_FLOAT_EQ(r.x, c.reference.x) << c.rows.size() << " rows";
        EXPECT_FLOAT_EQ(r.y, c.reference.y) << c.rows.size() << " rows";
        EXPECT_FLOAT_EQ(map().child->localPosition().x, c.offset.x) << c.rows.size() << " rows";
        EXPECT_FLOAT_EQ(map().child->localPosition().y, c.offset.y) << c.rows.size() << " rows";
    }
}

TEST_F(MapManagerTest, ASecondBrickOnATakenCellIsSkippedInsteadOfLeftUnhittableOnTheScreen) {
    // The level reader refuses such a level; one made in code reaches the board all the same.
    PlayLevel(LevelFromRows({"..D", ".2.", "H.."}, 0));
    const int before = ObjectsOfType<Brick>();
    // A copy is changed, so the level the flow holds still has one brick, which the restart below
    // relies on.
    LevelInfo level = *map().levelInfo();
    // The brick of 7 goes on the cell of the brick of 2. The brick of 3 goes on a free cell, which
    // shows that the build carries on after a skipped brick.
    level.bricks.push_back(LevelInfo::CreateTarget(ResType::Brick, 7, 1, 1));
    level.bricks.push_back(LevelInfo::CreateTarget(ResType::Brick, 3, 2, 0));
    map().LoadMap(map().model, std::make_shared<const LevelInfo>(level));

    auto shown = [&] {
        int n = 0;
        for (Brick* b : scene().FindObjectsOfType<Brick>())
            n += b->gameObject().activeSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(Warnings("a second brick on the cell 1.1"), 1);
    EXPECT_EQ(map().dictBrick.size(), 2u);
    EXPECT_EQ(BrickAt(1, 1)->count, 2) << "the first brick of the cell stays";
    EXPECT_EQ(shown(), 2) << "no brick shows that the board does not know";
    // The brick on (1, 1) reuses the pooled object and the skipped one takes none, so the total
    // grows by one.
    EXPECT_EQ(ObjectsOfType<Brick>(), before + 1) << "only the brick of the free cell was made";

    // The next board (the level of the flow, again) keeps no brick of that one on the screen.
    flow().ReStart();
    Frames(1);
    // The restart loads the flow's own level with its single brick, so the one on (2, 0) has to
    // leave the board.
    EXPECT_EQ(map().dictBrick.size(), 1u);
    EXPECT_EQ(shown(), 1);
    EXPECT_EQ(ObjectsOfType<Brick>(), before + 1) << "the pool serves the rebuild";
}
