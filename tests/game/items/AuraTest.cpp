#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/board/Brick.h"
#include "game/board/FoodRandom.h"
#include "game/board/MapManager.h"
#include "game/flow/FlowManager.h"
#include "game/items/ItemCreater.h"
#include "game/items/ItemWorld.h"
#include "game/items/SI_Lightning.h"
#include "game/items/SI_Magnet.h"
#include "game/player/PlayerData.h"
#include "game/snake/SnakeHead.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"

namespace {
// An open border for the snake to run round; the door and stars stand inside.
const std::vector<std::string> kRing = {
    "..........",  //
    "..........",  //
    "..S.S.....",  //
    "..........",  //
    "....S.....",  //
    ".....D....",  //
    "..........",  //
    "..........",  //
    "..........",  //
    "H.........",
};

constexpr int kFps = 60;

class AuraTest : public testing_support::ItemWorld {
  protected:
    void PlayRing(const char* character) {
        PlayerData::instance()->CurCharName(character);
        // Nothing on the way: no food that makes the snake long, no item that changes the auras.
        SetInt("randomFoodCount", 0);
        creater().autoCreate = false;
        PlayRows(kRing, 1);
        Cruise(3);  // under way
    }
};
}  // namespace

TEST_F(AuraTest, AnAuraLastsItsTimePlusTheCharactersBonusAndANewOneStartsOver) {
    struct Case {
        const char* character;
        bool lightning;
        float seconds;  // an item of 5 seconds with this character
    };
    const Case cases[] = {
        {"cat", true, 8.0f},       // LightningTime 3
        {"snake", true, 5.0f},     // no ability
        {"chicken", false, 8.0f},  // MagnetTime 3
        {"cat", false, 5.0f},      // the cat's ability is not for magnets
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.character << (c.lightning ? " lightning" : " magnet"));
        PlayRing(c.character);
        SnakeHead& h = head();
        auto give = [&] { c.lightning ? h.AddItemLightning(5.0f) : h.AddItemMagnet(5.0f); };
        auto left = [&] { return c.lightning ? h.lightning->lifeTime : h.magnet->lifeTime; };
        engine::GameObject& aura = c.lightning ? h.lightning->gameObject() : h.magnet->gameObject();

        give();
        EXPECT_FLOAT_EQ(left(), c.seconds);
        EXPECT_TRUE(aura.activeSelf());
        Cruise(4 * kFps);
        EXPECT_NEAR(left(), c.seconds - 4.0f, 0.02f);
        // A second item replaces what is left: the times do not add up.
        give();
        EXPECT_FLOAT_EQ(left(), c.seconds);
        Cruise(static_cast<int>(c.seconds * kFps) - 3);
        EXPECT_GT(left(), 0.0f);
        EXPECT_TRUE(aura.activeSelf());
        Cruise(6);
        EXPECT_EQ(left(), 0.0f);
        EXPECT_FALSE(aura.activeSelf());
    }
}

TEST_F(AuraTest, TheAurasRestWhileTheGameIsPausedAndEndWithTheLevel) {
    PlayRing("snake");
    head().AddItemLightning(5.0f);
    head().AddItemMagnet(5.0f);
    flow().Pause();
    Frames(3 * kFps);
    EXPECT_FLOAT_EQ(head().lightning->lifeTime, 5.0f);
    EXPECT_FLOAT_EQ(head().magnet->lifeTime, 5.0f);
    flow().Continue();
    Cruise(kFps);
    EXPECT_NEAR(head().lightning->lifeTime, 4.0f, 0.02f);
    // A new board starts the snake without auras.
    PlayRows(kRing, 1);
    EXPECT_EQ(head().lightning->lifeTime, 0.0f);
    EXPECT_EQ(head().magnet->lifeTime, 0.0f);
    EXPECT_FALSE(head().lightning->gameObject().activeSelf());
    EXPECT_FALSE(head().magnet->gameObject().activeSelf());
}

TEST_F(AuraTest, LightningStrikesTheBricksAroundTheHeadAtEveryCellBoundary) {
    SetInt("randomFoodCount", 0);
    // The head's first boundary is on (2, 1): (4, 1) and (3, 2) are around it, (5, 1) and (3, 3) are not.
    PlayRows({"......",  //
              "...5..",  //
              "...5..",  //
              ".H..55",  //
              "S.S.SD"},
             1);
    Brick* near1 = map().GetBrick({4, 1});
    Brick* near2 = map().GetBrick({3, 2});
    Brick* far1 = map().GetBrick({5, 1});
    Brick* far2 = map().GetBrick({3, 3});
    head().AddItemLightning(5.0f);
    Press('D');
    RunUntil([&] { return head().curAxisPos == AxisPos(2, 1) && head().curFrame == 0; }, 40);
    for (Brick* b : {near1, near2}) {
        EXPECT_GE(b->count, 3);
        EXPECT_LE(b->count, 4);
    }
    EXPECT_EQ(far1->count, 5);
    EXPECT_EQ(far2->count, 5);
    std::vector<std::string> texts = Shown("Text_emerge");
    EXPECT_EQ(texts.size(), 2u) << "each struck brick shows its loss";
}

TEST_F(AuraTest, TheMagnetPullsInWhatLiesAroundTheHeadAtTheNextBoundary) {
    SetInt("randomFoodCount", 0);
    // The coin in the brick at (4, 1) shows once the brick breaks; the brick far away keeps fever off.
    PlayRows({".....9",  //
              "......",  //
              "......",  //
              "H...1.",  //
              "S.S.SD"},
             1);
    map().GetBrick({4, 1})->OnBomb();
    Element* coin = map().dictOther.at("4.1");
    ASSERT_TRUE(coin->gameObject().activeSelf());
    // A random food on (3, 2).
    FoodRandom* food = map().poolRandomFoods.front();
    map().poolRandomFoods.erase(map().poolRandomFoods.begin());
    food->Init({3, 2});
    map().DrawElement(food);
    head().AddItemMagnet(5.0f);
    engine::Audio::ClearHistory();

    // The head's first step ends on (1, 1): the coin is three cells ahead, the food out of reach.
    Press('D');
    RunUntil([&] { return head().curAxisPos == AxisPos(1, 1) && head().curFrame == 0; }, 40);
    EXPECT_TRUE(coin->gameObject().activeSelf());
    EXPECT_TRUE(food->gameObject().activeSelf());
    // On (2, 1) the coin is two cells ahead and the food diagonally in front: both come at the boundary.
    RunUntil([&] { return head().curAxisPos == AxisPos(2, 1); }, 40);
    EXPECT_TRUE(coin->gameObject().activeSelf());
    RunUntil([&] { return head().curFrame == 0; }, 40);
    EXPECT_FALSE(coin->gameObject().activeSelf());
    EXPECT_FALSE(food->gameObject().activeSelf());
    const auto& sounds = engine::Audio::history();
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "coin"), sounds.end());
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), "eat"), sounds.end());
    std::vector<std::string> coinTexts = Shown("CoinCollect");
    EXPECT_EQ(coinTexts.size(), 1u);
    std::vector<std::string> texts = Shown("Text_emerge");
    EXPECT_NE(std::find(texts.begin(), texts.end(), "+1"), texts.end());
    EXPECT_EQ(head().extendCount + head().bodyCount, 2) << "one segment to start, one from the food";
}

TEST_F(AuraTest, AMagnetPullingACollectAllTakesNothingTwice) {
    SetInt("randomFoodCount", 0);
    PlayRows({".....9",  //
              "......",  //
              "......",  //
              "H...1.",  //
              "S.S.SD"},
             1, {{Item::Type::CollectAll, 3, 2}});
    map().GetBrick({4, 1})->OnBomb();
    const int coins = PlayerData::instance()->Coin();
    head().AddItemMagnet(5.0f);
    Press('D');
    RunUntil([&] { return head().curAxisPos == AxisPos(2, 1) && head().curFrame == 0; }, 60);
    // The coin in the brick (1) and the collect-all's own (2), each once.
    EXPECT_EQ(PlayerData::instance()->Coin(), coins + 3);
    EXPECT_EQ(Errors("当前并没有此元素"), 0);
}
