/*
 * Checks the spawner that brings items in waves, and the life of an item from its placing to its
 * leaving the board. A countdown starts a wave, the wave puts item objects on free cells, and each
 * object is entered both in the spawner's curItems and in the map's dictOther. Pooling an item
 * undoes this, and the last one to go restarts the countdown. The scene holds one reusable object
 * per type, so many tests guard against an object being placed again while it still lies on the
 * board. Levels may also place items themselves, in the open or under a brick.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "game/board/Brick.h"
#include "game/board/LevelInfo.h"
#include "game/board/MapManager.h"
#include "game/items/ItemCreater.h"
#include "game/items/ItemWorld.h"
#include "game/snake/SnakeHead.h"
#include "platform/Animator.h"

using testing_support::PlacedItem;

namespace {
const std::vector<std::string> kBoard = {
    "........",  //
    "..3..5..",  //
    "........",  //
    "...D.S..",  //
    "..S..S..",  //
    "........",  //
    "H.......",  //
    "........",
};

const std::vector<std::string> kNoBricks = {
    "........",  //
    "...D.S..",  //
    "..S..S..",  //
    "H.......",
};

class ItemCreaterTest : public testing_support::ItemWorld {
  protected:
    // Items vanish a moment after they appear and waves follow each other quickly.
    void QuickWaves() {
        // Minimum and maximum are equal, which takes the randomness out of both times.
        SetFloat("itemCreateMinTime", 0.05f);
        SetFloat("itemCreateMaxTime", 0.05f);
        SetFloat("itemLifeMinTime", 0.05f);
        SetFloat("itemLifeMaxTime", 0.05f);
        // This has to follow the four settings, so that the countdown starts over under the new
        // numbers instead of running on with the old ones.
        creater().ResetTime();
    }
    // The number of items each of the first `waves` waves brought.
    std::vector<int> WaveSizes(int waves) {
        std::vector<int> sizes;
        // Counting starts from the current value, so waves that came before the call are left out.
        int seen = creater().currentCreateCount;
        RunUntil(
            [&] {
                // A change of the wave counter marks a new wave, even one that made nothing. The
                // size is read at that moment, before the short-lived items vanish again.
                if (creater().currentCreateCount != seen) {
                    seen = creater().currentCreateCount;
                    sizes.push_back(static_cast<int>(creater().curItems.size()));
                }
                return static_cast<int>(sizes.size()) >= waves;
            },
            2000);
        // If the limit is reached first, the list is shorter than asked for and the caller's
        // comparison fails.
        return sizes;
    }
    // Looks in the map's own list of free cells, which has to agree with dictOther whenever an
    // item comes or goes.
    bool IsFree(AxisPos p) {
        const auto& keys = map().emptyPosKey;
        return std::find(keys.begin(), keys.end(), p.GetKey()) != keys.end();
    }
};
}  // namespace

TEST_F(ItemCreaterTest, WavesBringOneMoreItemOnceEnoughWavesHaveCome) {
    struct Case {
        int itemCount;
        int extraItemCount;
        std::vector<int> sizes;
    };
    // A wave has ItemCount items, and one more once extraItemCount waves have come. With 1 and 3
    // the first three waves bring 1 item and the fourth brings 2; with 2 and 0 even the first wave
    // brings 3.
    const Case cases[] = {
        {1, 3, {1, 1, 1, 2, 2, 2}},
        {2, 0, {3, 3, 3}},
        // Waves that make nothing follow each other frame after frame until one makes something.
        {0, 2, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "ItemCount " << c.itemCount << ", extraItemCount " << c.extraItemCount);
        PlayRows(kBoard, 1);
        QuickWaves();
        SetInt("ItemCount", c.itemCount);
        SetInt("extraItemCount", c.extraItemCount);
        EXPECT_EQ(WaveSizes(static_cast<int>(c.sizes.size())), c.sizes);
    }
}

TEST_F(ItemCreaterTest, ABoardWithoutBricksGetsNoItemsAndRetriesEveryFrame) {
    PlayRows(kNoBricks, 1);
    QuickWaves();
    RunUntil([&] { return creater().currentCreateCount > 0; }, 100);
    // The count is taken after the first empty wave, because only from then on does every frame
    // bring another: five frames add exactly five.
    const int first = creater().currentCreateCount;
    Frames(5);
    EXPECT_EQ(creater().currentCreateCount, first + 5);
    EXPECT_TRUE(creater().curItems.empty());
}

TEST_F(ItemCreaterTest, OnlyTheLastItemLeavingTheBoardRestartsTheCountdown) {
    PlayRows(kBoard, 1);
    creater().CreateItem();
    creater().CreateItem();
    ASSERT_EQ(creater().curItems.size(), 2u);
    // A negative value serves as a marker: it stays untouched until something restarts the
    // countdown, which sets it to between 6 and 10 seconds.
    creater().waitCteateItemTime = -1.0f;
    creater().curItems.front()->Pool();
    EXPECT_EQ(creater().waitCteateItemTime, -1.0f) << "one item is still on the board";
    // Pooling removed the first item from curItems, so the front is now the other one, and the
    // last on the board.
    creater().curItems.front()->Pool();
    EXPECT_GE(creater().waitCteateItemTime, 6.0f);
    EXPECT_LE(creater().waitCteateItemTime, 10.0f);
}

TEST_F(ItemCreaterTest, NoneOfTheLastFourSpawnedObjectsComesAgain) {
    PlayRows(kBoard, 1);
    auto spawnAndTake = [&](int n) {
        std::vector<Item*> order;
        for (int i = 0; i < n; ++i) {
            creater().CreateItem();
            // Nothing was placed, so there is no last element to read; the returned list is then
            // shorter than n.
            if (creater().curItems.empty()) break;
            order.push_back(creater().curItems.back());
            // Taking each item off at once keeps the board empty, so only the memory of recent
            // spawns limits the next choice.
            order.back()->Pool();
        }
        return order;
    };

    // Ten objects: any five spawns in a row are five different objects.
    std::vector<Item*> order = spawnAndTake(30);
    ASSERT_EQ(order.size(), 30u);
    // With four objects remembered, each window of five spawns must hold five different ones; 30
    // spawns give 26 such windows.
    for (size_t i = 0; i + 5 <= order.size(); ++i)
        EXPECT_EQ(std::set<Item*>(order.begin() + i, order.begin() + i + 5).size(), 5u) << "from spawn " << i;

    // Five objects: a random order of all five, repeated ever after.
    std::vector<Item*> five(creater().allItem.begin(), creater().allItem.begin() + 5);
    creater().allItem = five;
    // Without clearing the memory, objects spawned in the part before would still be barred and
    // the first five spawns could not cover all five.
    creater().preCreateItems.clear();
    order = spawnAndTake(15);
    ASSERT_EQ(order.size(), 15u);
    EXPECT_EQ(std::set<Item*>(order.begin(), order.begin() + 5), std::set<Item*>(five.begin(), five.end()));
    // Four of the five objects are always barred, which leaves just the one spawned five steps
    // earlier, so spawn 5 repeats spawn 0.
    for (size_t i = 5; i < order.size(); ++i)
        EXPECT_EQ(order[i], order[i - 5]) << "spawn " << i;

    // Three objects: once all three were spawned, nothing is left to choose and nothing is placed.
    creater().allItem.resize(3);
    creater().preCreateItems.clear();
    // The fourth call finds all three objects in the memory, so the helper stops with three
    // entries.
    order = spawnAndTake(4);
    EXPECT_EQ(order.size(), 3u);
    EXPECT_TRUE(creater().curItems.empty());
    EXPECT_EQ(AllErrors(), 0);
}

TEST_F(ItemCreaterTest, ABigWaveNeverMovesAnItemThatIsStillLying) {
    PlayRows(kBoard, 1);
    // A wave of all ten objects, more than the four the spawner remembers.
    SetInt("ItemCount", 9);
    SetInt("extraItemCount", 0);
    // An expired countdown makes the next frame bring the wave.
    creater().waitCteateItemTime = 0.0f;
    Frames(1);
    ASSERT_EQ(creater().curItems.size(), 10u);
    std::set<std::string> cells;
    for (Item* item : creater().curItems) {
        // An object placed twice in the wave would leave an entry behind at its first cell, and
        // its key would name only the second.
        EXPECT_EQ(map().dictOther.at(item->GetKey()), item) << ToString(item->iTp);
        cells.insert(item->GetKey());
    }
    EXPECT_EQ(cells.size(), 10u);
}

TEST_F(ItemCreaterTest, AnItemFadesNearTheEndOfItsLifeAndThenLeavesTheBoard) {
    PlayRows(kBoard, 1);
    SetFloat("itemLifeMinTime", 4.0f);
    SetFloat("itemLifeMaxTime", 4.0f);
    creater().CreateItem();
    Item* item = creater().curItems.at(0);
    // The cell is copied now because the checks at the end need it after the item has left the
    // board.
    const AxisPos cell = item->curAxisPos;
    EXPECT_EQ(item->gameObject().name(), std::string(ToString(item->iTp)) + cell.GetKey());
    EXPECT_FALSE(IsFree(cell));

    Frames(55);  // 3 of 4 seconds are left after 60 frames: "fadeTime"
    EXPECT_FALSE(item->life.isFade);
    Frames(10);
    EXPECT_TRUE(item->life.isFade);
    EXPECT_TRUE(item->anim()->IsPlaying("Fade"));
    // Now 245 frames have passed since the spawn, just over the 240 that make up 4 seconds.
    Frames(180);
    EXPECT_FALSE(item->gameObject().activeSelf());
    EXPECT_EQ(map().dictOther.count(cell.GetKey()), 0u);
    EXPECT_TRUE(IsFree(cell));
    EXPECT_TRUE(creater().curItems.empty());
}

TEST_F(ItemCreaterTest, WithTheSpawnerSwitchedOffNothingComesAndNothingExpires) {
    // Switching off comes before the level starts and does not stop the level from placing its own
    // items.
    creater().autoCreate = false;
    PlayRows(kBoard, 1, {{Item::Type::Magnet, 4, 6}});
    Item& magnet = ItemOf(Item::Type::Magnet);
    const float life = magnet.life.timeparm;
    // Twenty seconds, far more than the 8 to 12 that a Lightning placed by a level is given to
    // live.
    Frames(20 * 60);
    EXPECT_EQ(magnet.life.timeparm, life);
    EXPECT_TRUE(magnet.gameObject().activeSelf());
    EXPECT_EQ(creater().curItems.size(), 1u);
    EXPECT_EQ(creater().currentCreateCount, 0);
}

TEST_F(ItemCreaterTest, TheLevelPlacesItsItems) {
    PlayRows(kBoard, 1, {{Item::Type::Lightning, 4, 6}, {Item::Type::BombPotion, 6, 6}});
    Item& lightning = ItemOf(Item::Type::Lightning);
    EXPECT_TRUE(lightning.gameObject().activeSelf());
    EXPECT_EQ(lightning.gameObject().name(), "Lightning4.6");
    EXPECT_EQ(map().dictOther.at("4.6"), &lightning);
    EXPECT_EQ(creater().curItems, std::vector<Item*>{&lightning});
    EXPECT_GE(lightning.life.timeparm, 8.0f);
    EXPECT_LE(lightning.life.timeparm, 12.0f);
    // The scene has no object for a type without a table row.
    EXPECT_EQ(Errors("element itp is not found 100003"), 1);
    EXPECT_EQ(map().dictOther.count("6.6"), 0u);

    // A level restart takes the items off and places them again; the wave count starts over.
    creater().currentCreateCount = 7;
    PlayRows(kBoard, 1, {{Item::Type::Magnet, 2, 2}});
    EXPECT_FALSE(lightning.gameObject().activeSelf());
    EXPECT_EQ(map().dictOther.count("4.6"), 0u);
    EXPECT_EQ(creater().curItems, std::vector<Item*>{&ItemOf(Item::Type::Magnet)});
    EXPECT_EQ(creater().currentCreateCount, 0);
}

TEST_F(ItemCreaterTest, ASecondLevelItemOfTheSameTypeIsSkippedInsteadOfMovingTheFirst) {
    PlayRows(kBoard, 1, {{Item::Type::Lightning, 4, 6}, {Item::Type::Lightning, 6, 6}});
    Item& lightning = ItemOf(Item::Type::Lightning);
    // There is only one Lightning object, so placing the second entry would have pulled it from
    // (4, 6) to (6, 6) and left its old entry in dictOther.
    EXPECT_EQ(lightning.curAxisPos, AxisPos(4, 6));
    EXPECT_EQ(map().dictOther.count("6.6"), 0u);
    EXPECT_EQ(creater().curItems.size(), 1u);
    EXPECT_EQ(Warnings("level's item at 6.6 is skipped"), 1);
    // Taken, it leaves the board for good: no stale entry stops the waves.
    lightning.OnPlayerCollion();
    EXPECT_TRUE(creater().curItems.empty());
    EXPECT_EQ(map().dictOther.count("4.6"), 0u);
}

TEST_F(ItemCreaterTest, AnItemUnderABrickAppearsWhenTheBrickBreaks) {
    PlayRows(kBoard, 1, {{Item::Type::BigCoin, 2, 6}});
    Item& coin = ItemOf(Item::Type::BigCoin);
    EXPECT_FALSE(coin.gameObject().activeSelf());
    const float life = coin.life.timeparm;
    Frames(30);
    EXPECT_EQ(coin.life.timeparm, life) << "its life waits for the brick";
    // One bomb hit is enough for this brick of life 3, and the coin is uncovered within the same
    // call.
    map().GetBrick({2, 6})->OnBomb();
    EXPECT_TRUE(coin.gameObject().activeSelf());
    EXPECT_EQ(map().GetElement({2, 6}), &coin);
    Frames(30);
    EXPECT_LT(coin.life.timeparm, life);
}
