/*
 * Lets the snake take each kind of item and checks what it changes in the game, the text and sound
 * it gives and that it leaves the board. Most tests play the same small board with the item at (1,
 * 1), step the head onto it with TakeFirstCell, and compare values from before and after. Snapshot
 * gathers those values from the head, the map, the coin count and the crosshair pool, so one
 * comparison also shows that an item changed nothing else. The other tests cover collecting the
 * whole board, a stale map entry, types without a table row and the effect of characters and
 * upgrades.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/QxFindObj.h"
#include "game/board/Brick.h"
#include "game/board/Coin.h"
#include "game/board/LevelInfo.h"
#include "game/board/MapManager.h"
#include "game/data/StaticLanguage.h"
#include "game/flow/GamePlayManager.h"
#include "game/items/ItemCreater.h"
#include "game/items/ItemWorld.h"
#include "game/items/SI_Lightning.h"
#include "game/items/SI_Magnet.h"
#include "game/player/PlayerData.h"
#include "game/snake/SnakeHead.h"
#include "platform/Animator.h"
#include "platform/Audio.h"
#include "platform/Scene.h"

using Type = Item::Type;

namespace {
// The head starts at (0, 1) and takes whatever lies at (1, 1) on its first step east.
const std::vector<std::string> kRows = {
    "......S",  //
    ".3....S",  //
    "......S",  //
    "H......",  //
    "1.....D",
};

bool Has(const std::vector<std::string>& list, const std::string& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
}

// What items change, read before and after a pick-up.
struct Snapshot {
    int extraAtk = 0, foodBonus = 0, limit = 0, growth = 0, coins = 0, foods = 0, bricks = 0, brickLife = 0,
        crosshairs = 0;
    float lightning = 0, magnet = 0;
};

class ItemTest : public testing_support::ItemWorld {
  protected:
    Snapshot Read() {
        Snapshot s;
        SnakeHead& h = head();
        s.extraAtk = h.extraAtk;
        s.foodBonus = h.multipleFoodEffect;
        s.limit = h.extraLimitCount;
        // Growth still to come and body parts already grown are added up, so the sum stays the
        // same when a pending part turns into a body part between two readings.
        s.growth = h.extendCount + h.bodyCount;
        s.coins = GamePlayManager::CurCoin();
        s.foods = map().RandomFoodsOnBoard();
        s.bricks = static_cast<int>(map().dictBrick.size());
        // The lives of all bricks are summed, which shows damage to a brick that survives it.
        for (const auto& [key, b] : map().dictBrick)
            s.brickLife += b->count;
        s.crosshairs = CrossHairsFlying();
        // The two auras are read as seconds left, not as a count of items taken.
        s.lightning = h.lightning->lifeTime;
        s.magnet = h.magnet->lifeTime;
        return s;
    }
    // Steps east onto (1, 1) and returns once the item there is taken.
    void TakeFirstCell(Item& item) {
        // The direction is only requested here; the head needs some frames to reach the cell, and
        // the limit keeps a failed pick-up from looping forever.
        Press('D');
        RunUntil([&] { return !item.gameObject().activeSelf(); }, 40);
        // A failed ASSERT leaves only this helper, so the calling test still runs on to its own
        // checks.
        ASSERT_FALSE(item.gameObject().activeSelf()) << "the item was not taken";
    }
};
}  // namespace

TEST_F(ItemTest, EveryItemAppliesItsStrengthAndShowsItsText) {
    struct Case {
        Type type;
        const char* tip;
        const char* sound;
        Snapshot change;  // seconds of the auras as set, not as changed
    };
    // Builds an expected change from an empty Snapshot; whatever the callback leaves out stays 0
    // and is thereby checked to be unchanged.
    auto change = [](auto set) {
        Snapshot s;
        set(s);
        return s;
    };
    const Case cases[] = {
        {Type::CrossHair, "Shooting aim", "crosshair", change([](Snapshot& s) { s.crosshairs = 1; })},
        {Type::ForcePotion, "Hammer", "item_take", change([](Snapshot& s) { s.extraAtk = 1; })},
        {Type::SuperFood, "Super Fruit +3", "eat", change([](Snapshot& s) { s.growth = 3; })},
        {Type::Lightning, "Lightning", "lightning", change([](Snapshot& s) { s.lightning = 8; })},
        {Type::GlobalCrash, "Cleaning", "bomb", change([](Snapshot& s) {
             // The bricks have lives 1 and 3 and each loses 1: the first breaks, and the sum falls
             // from 4 to 2.
             s.bricks = -1;
             s.brickLife = -2;
         })},
        {Type::Magnet, "Magnet", "magnet", change([](Snapshot& s) { s.magnet = 10; })},
        {Type::FoodEffectMultiple, "Lucky grass", "item_take", change([](Snapshot& s) { s.foodBonus = 1; })},
        {Type::ItemLimitCount, "Energy drip", "item_take", change([](Snapshot& s) {
             s.limit = 1;
             // A higher limit is filled at once: one more random food lies on the board by the
             // time the item is gone.
             s.foods = 1;
         })},
        // The three random foods are collected too (and grow the snake), then the item's own 2 coins.
        {Type::CollectAll, "Rich harvest", "item_take", change([](Snapshot& s) {
             s.coins = 2;
             s.foods = -3;
             s.growth = 3;
         })},
        {Type::BigCoin, "Super Coin +10", "coin", change([](Snapshot& s) { s.coins = 10; })},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.type));
        PlayRows(kRows, 1, {{c.type, 1, 1}});
        Item& item = ItemOf(c.type);
        // Read after the level has started, so what the start itself sets up does not count as a
        // change.
        const Snapshot before = Read();
        // Sounds from the level start and from earlier cases are dropped, leaving only those of
        // this pick-up.
        engine::Audio::ClearHistory();
        TakeFirstCell(item);
        const Snapshot after = Read();

        EXPECT_EQ(after.extraAtk - before.extraAtk, c.change.extraAtk);
        EXPECT_EQ(after.foodBonus - before.foodBonus, c.change.foodBonus);
        EXPECT_EQ(after.limit - before.limit, c.change.limit);
        EXPECT_EQ(after.growth - before.growth, c.change.growth);
        EXPECT_EQ(after.coins - before.coins, c.change.coins);
        EXPECT_EQ(after.foods - before.foods, c.change.foods);
        EXPECT_EQ(after.bricks - before.bricks, c.change.bricks);
        EXPECT_EQ(after.brickLife - before.brickLife, c.change.brickLife);
        EXPECT_EQ(after.crosshairs - before.crosshairs, c.change.crosshairs);
        // The auras have run for the rest of the frame in which they were taken.
        EXPECT_NEAR(after.lightning, c.change.lightning, 0.05f);
        EXPECT_NEAR(after.magnet, c.change.magnet, 0.05f);

        EXPECT_TRUE(Has(Shown("Text_emerge"), c.tip));
        EXPECT_TRUE(Has(engine::Audio::history(), c.sound));
        EXPECT_EQ(map().dictOther.count("1.1"), 0u) << "the item has left the board";
        EXPECT_TRUE(creater().curItems.empty());
    }
}

TEST_F(ItemTest, TheSuperFoodGrowsByItsValuePlusTheFoodBonusAndSaysSo) {
    struct Case {
        int upgrades;
        int foodBonus;
        StaticLanguage::LangType lang;
        int growth;
        std::string tip;
    };
    // Growth is the item's value plus the food bonus: 3 + 2 gives 5 at the first level, and 7 + 2
    // gives 9 after two upgrades. The number in the text has to follow the same sum.
    const Case cases[] = {
        {0, 2, StaticLanguage::LangType::EN, 5, "Super Fruit +5"},
        {2, 2, StaticLanguage::LangType::EN, 9, "Super Fruit +9"},  // level 3: value 7
        {0, 0, StaticLanguage::LangType::CN, 3, "超级果实 +3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        // Upgrades and language would carry over into the next case, so each one starts from a
        // reset engine and has to build the world again.
        engine::ResetAll();
        SetUp();
        for (int i = 0; i < c.upgrades; ++i)
            PlayerData::instance()->AddItemLevel("100005");
        StaticLanguage::curLanguage(c.lang);
        PlayRows(kRows, 1, {{Type::SuperFood, 1, 1}});
        // The bonus is added once the level is running and before the item is reached, because the
        // item reads it when taken.
        head().AddFoodEffect(c.foodBonus);
        const int before = head().extendCount + head().bodyCount;
        TakeFirstCell(ItemOf(Type::SuperFood));
        EXPECT_EQ(head().extendCount + head().bodyCount - before, c.growth);
        EXPECT_TRUE(Has(Shown("Text_emerge"), c.tip));
    }
}

TEST_F(ItemTest, CollectAllTakesEverythingOnTheBoardAndPaysItsOwnCoinsLast) {
    PlayRows(kRows, 1, {{Type::CollectAll, 1, 1}, {Type::BigCoin, 4, 3}});
    // A visible coin worth 5, and the coins hidden under the two bricks.
    Coin* coin = map().DrawCoinByFever(5);
    ASSERT_NE(coin, nullptr);
    // Coins under bricks are already entered in dictOther at the brick's cell, here the bricks at
    // (0, 0) and (1, 3), though they are not visible yet.
    const std::vector<Coin*> hidden = {dynamic_cast<Coin*>(map().dictOther.at("0.0")),
                                       dynamic_cast<Coin*>(map().dictOther.at("1.3"))};
    const int foods = map().RandomFoodsOnBoard();
    ASSERT_EQ(foods, 3);
    std::vector<int> paid;
    // Each payment arrives as its own call, so the list keeps both the amounts and their order,
    // which the total alone would not show.
    GamePlayManager::SignCoinEvent([&](int n) { paid.push_back(n); });
    const int before = head().extendCount + head().bodyCount;
    engine::Audio::ClearHistory();

    TakeFirstCell(ItemOf(Type::CollectAll));

    EXPECT_EQ(head().extendCount + head().bodyCount - before, foods);
    EXPECT_EQ(map().RandomFoodsOnBoard(), 0);
    ASSERT_EQ(paid.size(), 3u);
    EXPECT_EQ(paid.back(), 2) << "the collect-all's own coins come last";
    // The order in which the collected coins pay is left open, so all but the last entry are
    // sorted; 10, 5, 2 and 5, 10, 2 both pass.
    std::sort(paid.begin(), paid.end() - 1);
    EXPECT_EQ(paid, (std::vector<int>{5, 10, 2}));
    EXPECT_FALSE(coin->gameObject().activeSelf());
    EXPECT_FALSE(ItemOf(Type::BigCoin).gameObject().activeSelf());
    for (Coin* c : hidden) {
        EXPECT_FALSE(c->gameObject().activeSelf());
        EXPECT_EQ(map().dictOther.at(c->GetKey()), c) << "coins in bricks stay where they are";
    }
    // Each shows its own text; the collected ones make no sound of their own.
    std::vector<std::string> texts = Shown("Text_emerge");
    EXPECT_TRUE(Has(texts, "Rich harvest"));
    EXPECT_TRUE(Has(texts, "Super Coin +10"));
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "+1"), foods);
    EXPECT_TRUE(Has(Shown("CoinCollect"), "+5"));
    // The comparison is with the whole history, so a single extra sound from a collected coin or
    // food would fail it.
    EXPECT_EQ(engine::Audio::history(), std::vector<std::string>{"item_take"});
}

TEST_F(ItemTest, AnItemHitAfterItLeftTheBoardOnlyCleansUpTheStaleEntry) {
    PlayRows(kRows, 1, {{Type::BigCoin, 3, 3}});
    Item& coin = ItemOf(Type::BigCoin);
    coin.Pool();
    // Pooling has already removed the right entry; this puts back a wrong one that leads to an
    // inactive item.
    map().dictOther["3.3"] = &coin;  // what a cell that was never cleaned would hold
    const int coins = PlayerData::instance()->Coin();

    // The call has to notice that the item is inactive, erase the entry and stop before any coins
    // are paid or text is shown.
    coin.OnCollision();

    EXPECT_EQ(Infos("此道具已经回收，但是仍然进行了碰撞"), 1);
    EXPECT_EQ(Infos("移除坐标错误的BUG3.3"), 1);
    EXPECT_EQ(map().dictOther.count("3.3"), 0u);
    EXPECT_EQ(PlayerData::instance()->Coin(), coins);
    EXPECT_TRUE(Shown("Text_emerge").empty());
    EXPECT_TRUE(creater().curItems.empty());
}

TEST_F(ItemTest, TheTypesWithoutATableRowVanishWithoutTextOrEffect) {
    for (Type t : {Type::BombPotion, Type::Cross, Type::Shiled}) {
        SCOPED_TRACE(ToString(t));
        // The object and the allItem entry added below must not remain for the next type, so each
        // type gets a fresh world.
        engine::ResetAll();
        SetUp();
        // The scene has no object for them; a level could still name one that a scene adds.
        engine::GameObject* parent = ItemOf(Type::Magnet).gameObject().parent();
        engine::GameObject* go = scene().Create(
            ToString(t), parent, [t](engine::GameObject& g) { g.AddComponent<Item>()->iTp = t; });
        // The entry has to be there before the level starts, because ItemOf and the placing of
        // level items depend on the spawner knowing the object.
        creater().allItem.push_back(go->GetComponent<Item>());
        PlayRows(kRows, 1, {{t, 1, 1}});
        Item& item = *go->GetComponent<Item>();
        ASSERT_TRUE(item.gameObject().activeSelf());
        const Snapshot before = Read();

        TakeFirstCell(item);

        const Snapshot after = Read();
        EXPECT_EQ(after.coins, before.coins);
        // In a fresh world these bonuses start at 0, so the values after the pick-up can be
        // checked without subtracting.
        EXPECT_EQ(after.extraAtk + after.foodBonus + after.limit, 0);
        EXPECT_EQ(after.brickLife, before.brickLife);
        EXPECT_TRUE(Shown("Text_emerge").empty());
        EXPECT_EQ(item.model, nullptr);
        EXPECT_EQ(map().dictOther.count("1.1"), 0u);
        EXPECT_EQ(AllErrors(), 0);
    }
}

TEST_F(ItemTest, TheGlobalCrashHitsEveryBrickHarderWithTheCleaningAbility) {
    struct Case {
        const char* character;
        int bricksLeft;
        int lifeLeft;
    };
    // Bricks of 1 and 3; the crash deals 1, plus the character's CleaningEffect.
    const Case cases[] = {{"snake", 1, 2}, {"panda", 1, 1}, {"koala", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        // The character is chosen before the level is played, so the whole run uses its ability.
        PlayerData::instance()->CurCharName(c.character);
        PlayRows(kRows, 1, {{Type::GlobalCrash, 1, 1}});
        TakeFirstCell(ItemOf(Type::GlobalCrash));
        int life = 0;
        for (const auto& [key, b] : map().dictBrick)
            life += b->count;
        EXPECT_EQ(static_cast<int>(map().dictBrick.size()), c.bricksLeft);
        EXPECT_EQ(life, c.lifeLeft);
        EXPECT_EQ(GamePlayManager::enterFever, c.bricksLeft == 0) << "clearing the board starts fever";
        // The shake plays on the parent object of the bricks, so it can be checked even when no
        // brick is left.
        auto* shake = QxFindObj::GetObj("Bricks")->GetComponent<engine::Animator>();
        EXPECT_TRUE(shake->IsPlaying("Bricks_Shake"));
    }
}
