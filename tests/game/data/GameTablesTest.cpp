/*
 * Checks the fixed tables for characters, items, levels, level groups and board elements against
 * literal values, mostly through GetModel lookups and the row lists in dictModel. Level, price,
 * unlock and star answers depend on the player profile, so several tests change PlayerData first
 * and then ask the models again. Texts are expected in English until a test switches
 * StaticLanguage to CN. The expected ids, orders and numbers are written out here, so a change to
 * that table data needs the same change in these tests.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/data/StaticLanguage.h"
#include "game/data/StaticResChar.h"
#include "game/data/StaticResItem.h"
#include "game/data/StaticResLevel.h"
#include "game/data/StaticResMain.h"
#include "game/data/StaticResScene.h"
#include "game/player/PlayerData.h"
#include "support/TestWorld.h"

namespace {

class GameTablesTest : public testing_support::EnglishTestWorld {
  protected:
    // Raises the level in the profile one step per call. A new player's item stands at level 1, so
    // two steps give level 3. Models ask the profile again on each read, so a pointer fetched
    // earlier shows the new level.
    static void Upgrade(const std::string& item, int times) {
        for (int i = 0; i < times; ++i)
            PlayerData::instance()->AddItemLevel(item);
    }
    // Returns the ids in stored row order, so one vector comparison catches a missing, extra or
    // moved row.
    template <class Table>
    static std::vector<std::string> Ids() {
        std::vector<std::string> ids;
        for (const auto& model : Table::instance()->dictModel)
            ids.push_back(model.templateID());
        return ids;
    }
};

TEST_F(GameTablesTest, CharacterNamesKeepTheirStoredSpelling) {
    EXPECT_EQ(Ids<StaticResChar>(),
              (std::vector<std::string>{"snake",   "fog",      "pig",          "bug",    "panda",
                                        "chicken", "mushroom", "fox",          "cat",    "dog",
                                        "lion",    "sheep",    "cow",          "monkey", "penguin",
                                        "giraffe", "koala",    "hippopotamus", "owl",    "raccoon"}));
    // Names come back with the capitals they are stored with: "Fog" but "fox". Nothing evens them
    // out.
    EXPECT_EQ(StaticResChar::GetModel("fog")->Name(), "Fog");
    EXPECT_EQ(StaticResChar::GetModel("fox")->Name(), "fox");
    EXPECT_EQ(StaticResChar::GetModel("giraffe")->NameCn(), "长劲鹿");
    // The switch takes effect on the next Name() call; the tables need no reload.
    StaticLanguage::SetLanguage(StaticLanguage::LangType::CN);
    EXPECT_EQ(StaticResChar::GetModel("snake")->Name(), "小蛇蛇");
    EXPECT_EQ(StaticResChar::GetModel("Snake"), nullptr) << "ids are case-sensitive";
}

TEST_F(GameTablesTest, OnlyTheFirstCharacterIsOwnedByANewPlayer) {
    // Ownership is read from the profile, which this test leaves untouched, so these are a new
    // player's answers.
    EXPECT_TRUE(StaticResChar::GetModel("snake")->IsUnlock());
    EXPECT_FALSE(StaticResChar::GetModel("owl")->IsUnlock());
    EXPECT_EQ(StaticResChar::GetModel("owl")->InfoData().name, "owl");
}

TEST_F(GameTablesTest, ItemsAreListedInUpgradePanelOrderAndSomeTypesHaveNoRow) {
    EXPECT_EQ(Ids<StaticResItem>(),
              (std::vector<std::string>{"100001", "100002", "100005", "100007", "100008", "100009", "100010",
                                        "100011", "100012", "100013"}));
    // Starts the count from here, so that anything logged by the listing above cannot fail the
    // check below.
    engine::Log::Clear();
    // These ids are absent from the list above. A lookup gives null for them, so callers have to
    // check the pointer.
    for (const char* missing : {"100003", "100004", "100006", "100014", ""})
        EXPECT_EQ(StaticResItem::GetModel(missing), nullptr) << missing;
    EXPECT_TRUE(engine::Log::Entries().empty()) << "a miss logs nothing";
}

TEST_F(GameTablesTest, AnItemsStrengthAndPriceFollowItsLevel) {
    // This one pointer is used through both upgrades below, which shows that level, strength and
    // price are worked out at each call.
    ModelResItem* fruit = StaticResItem::GetModel("100005");
    ASSERT_NE(fruit, nullptr);
    EXPECT_EQ(fruit->Level(), 1);
    EXPECT_EQ(fruit->Value(), 3);
    EXPECT_EQ(fruit->UpgradeCoin(), 150);
    // The price itself is enough and one coin less is not: 150 passes, 149 fails.
    EXPECT_TRUE(fruit->CheckCanUpgrade(150));
    EXPECT_FALSE(fruit->CheckCanUpgrade(149));

    // Level 1 plus two steps is level 3: strength 7, and 650 coins for the step to level 4.
    Upgrade("100005", 2);
    EXPECT_EQ(fruit->Level(), 3);
    EXPECT_EQ(fruit->Value(), 7);
    EXPECT_EQ(fruit->UpgradeCoin(), 650);
    EXPECT_EQ(fruit->Desc_Lan(), "Increase 7 body lengths");
    EXPECT_EQ(fruit->TakeDesc(), "Super Fruit +7");
    // The argument is added to the current strength: 7 + 2 = 9.
    EXPECT_EQ(fruit->GetTakeDesc(2), "Super Fruit +9");
    StaticLanguage::SetLanguage(StaticLanguage::LangType::CN);
    EXPECT_EQ(fruit->Desc_Lan(), "增加7个身体长度");
    EXPECT_EQ(fruit->TakeDesc(), "超级果实 +7");

    // Level 3 plus two steps is level 5, the last one. No further step has a price, so UpgradeCoin
    // gives 0, and CheckCanUpgrade must refuse whatever the coins, since any purse would cover a
    // price of 0.
    Upgrade("100005", 2);
    EXPECT_EQ(fruit->Level(), 5);
    EXPECT_EQ(fruit->Value(), 10);
    EXPECT_TRUE(fruit->IsMaxLevel());
    EXPECT_EQ(fruit->UpgradeCoin(), 0);
    EXPECT_FALSE(fruit->CheckCanUpgrade(1000000));
}

TEST_F(GameTablesTest, EveryItemsValuesAndPricesRiseLevelByLevel) {
    for (const auto& item : StaticResItem::instance()->dictModel) {
        SCOPED_TRACE(item.templateID());
        // Five levels have five strengths but only four prices, because a price pays for the step
        // between two levels. The loops below therefore stop at 5 and at 4.
        const int values[] = {item.Value1(), item.Value2(), item.Value3(), item.Value4(), item.Value5()};
        const int prices[] = {item.Upgrade1(), item.Upgrade2(), item.Upgrade3(), item.Upgrade4()};
        // Compares with the level before, hence the start at 1. The rise is strict: two equal
        // neighbours fail.
        for (int i = 1; i < 5; ++i)
            EXPECT_GT(values[i], values[i - 1]);
        for (int i = 1; i < 4; ++i)
            EXPECT_GT(prices[i], prices[i - 1]);
        EXPECT_TRUE(item.CanUpgrade());
        EXPECT_FALSE(item.Res().empty());
    }
    ModelResItem* windmill = StaticResItem::GetModel("100012");
    // First and last strength and price in one comparison: 2 and 150 at the start, 22 and 1550 at
    // the end.
    EXPECT_EQ((std::vector<int>{windmill->Value1(), windmill->Upgrade1(), windmill->Value5(),
                                windmill->Upgrade4()}),
              (std::vector<int>{2, 150, 22, 1550}));
}

TEST_F(GameTablesTest, TextsFillInTheCurrentStrength) {
    ModelResItem* wealth = StaticResItem::GetModel("100013");
    // The number in the text is the strength at level 1, put in when the text is asked for.
    EXPECT_EQ(wealth->Desc_Lan(), "10 coins");
    ModelResItem* aim = StaticResItem::GetModel("100001");
    EXPECT_EQ(aim->TakeDesc(), "Shooting aim") << "a text without \"value\" is returned unchanged";
    EXPECT_EQ(aim->Desc_Lan(), "Aim and smash 1 bricks");
    EXPECT_EQ(StaticResItem::GetModel("100007")->Name(), "Lightning");
    StaticLanguage::SetLanguage(StaticLanguage::LangType::CN);
    EXPECT_EQ(wealth->Desc_Lan(), "10个金币");
    EXPECT_EQ(wealth->Name(), "金块");
}

TEST_F(GameTablesTest, UpgradesStopAtTheLastLevelTheTableGivesValuesFor) {
    // Five steps from level 1 would lead to level 6; the level must stay at 5, the last with a
    // value column.
    Upgrade("100002", 5);
    ModelResItem* hammer = StaticResItem::GetModel("100002");
    EXPECT_EQ(hammer->Level(), 5);
    EXPECT_EQ(hammer->Value(), hammer->GetInt("value5"));
    EXPECT_EQ(Warnings("has't key"), 0) << "no level beyond the table's columns";
    EXPECT_EQ(hammer->UpgradeCoin(), 0);
}

TEST_F(GameTablesTest, LevelsKeepTheirStoredRowOrder) {
    // The stored order is not numeric. Code that goes by row index therefore gets a different
    // level than code that goes by id.
    const std::vector<int> order = {2,  3,  1,  14, 16, 8,  4,  11, 21, 25, 5,  7,  15, 22, 30, 6,  9,
                                    17, 23, 35, 10, 12, 18, 24, 40, 13, 20, 19, 41, 46, 26, 31, 36, 42,
                                    47, 27, 32, 37, 43, 48, 28, 33, 38, 44, 49, 29, 34, 39, 45, 50};
    std::vector<std::string> expected;
    for (int id : order)
        expected.push_back(std::to_string(id));
    EXPECT_EQ(Ids<StaticResLevel>(), expected);
    EXPECT_EQ(StaticResLevel::instance()->allID(), expected);
    // The index counts from zero: the rows begin 2, 3, 1, so id "1" has index 2.
    EXPECT_EQ(StaticResLevel::instance()->GetIdxByTemplateID("1"), 2);
}

TEST_F(GameTablesTest, LevelsNameTheirAssets) {
    // Asset names cannot be worked out from the id: level 4 loads "27". The spelling, spaces and
    // capitals included, must stay as stored.
    const std::pair<const char*, const char*> cases[] = {
        {"1", "Level1_1"}, {"4", "27"},          {"8", "Model 5"},     {"16", "Level1_2"},
        {"37", "WiFi"},    {"49", "dontReturn"}, {"50", "horse foot"}, {"17", "badmeton"},
    };
    for (const auto& [id, res] : cases) {
        ModelResLevel* level = StaticResLevel::GetModel(id);
        ASSERT_NE(level, nullptr) << id;
        EXPECT_EQ(level->res(), res) << id;
        EXPECT_EQ(level->Res(), res) << id;
    }
    // A set drops duplicates, so a size of 50 proves that no two levels share an asset.
    std::set<std::string> assets;
    for (const auto& level : StaticResLevel::instance()->dictModel)
        assets.insert(level.Res());
    EXPECT_EQ(assets.size(), 50u) << "every level loads its own asset";
    // The ids just outside the range 1 to 50 give null.
    EXPECT_EQ(StaticResLevel::GetModel("0"), nullptr);
    EXPECT_EQ(StaticResLevel::GetModel("51"), nullptr);
}

TEST_F(GameTablesTest, OnlyEveryTenthLevelIsTheLastOfItsGroup) {
    // True for 10, 20, 30, 40 and 50 only; neighbours such as 9 and 11 must give false.
    for (int id = 1; id <= 50; ++id)
        EXPECT_EQ(StaticResLevel::GetModel(std::to_string(id))->IsLastLevel(), id % 10 == 0) << id;
}

TEST_F(GameTablesTest, AMissingLevelAssetGivesNoLevel) {
    // Points the asset of level 6 at a path that does not exist. The table row is still found;
    // only loading its content fails, with null and at least one logged error.
    engine::Assets::Override("Levels/heart", "/nonexistent/heart.json");
    EXPECT_EQ(StaticResLevel::GetModel("6")->LevelInfo(), nullptr);
    EXPECT_GE(Errors("Levels/heart"), 1);
}

TEST_F(GameTablesTest, LevelGroupsOpenByTotalStars) {
    // Asks the groups anew on each call, because their state follows the stars in the profile.
    auto openGroups = [] {
        std::vector<std::string> open;
        for (const auto& group : StaticResScene::instance()->dictModel)
            if (group.IsUnlock()) open.push_back(group.templateID());
        return open;
    };
    PlayerData* profile = PlayerData::instance();
    // Five levels with 3 stars make 15, and 2 more make 17, one short of what group 2 needs. The
    // single star for level 7 brings 18 and opens it.
    for (int id = 1; id <= 5; ++id)
        profile->SetLevelStar(std::to_string(id), 3);
    profile->SetLevelStar("6", 2);
    EXPECT_EQ(profile->sumStarCount(), 17);
    EXPECT_EQ(openGroups(), (std::vector<std::string>{"1"}));
    profile->SetLevelStar("7", 1);
    EXPECT_EQ(openGroups(), (std::vector<std::string>{"1", "2"}));
    // Group 5 is the last one and needs 100 stars.
    EXPECT_EQ(StaticResScene::GetModel("5")->Unlock(), 100);
    EXPECT_EQ(StaticResScene::GetModel("6"), nullptr);
}

TEST_F(GameTablesTest, TheElementCatalogueNamesKindsAndPictures) {
    EXPECT_EQ(Ids<StaticResMain>(), (std::vector<std::string>{"100001", "110001", "110002", "120001",
                                                              "120002", "130001", "140001"}));
    // The type is a small number of its own, not the start of the id: 100001 has type 1, 140001
    // has type 5.
    EXPECT_EQ(StaticResMain::GetModel("100001")->Type(), 1);
    EXPECT_EQ(StaticResMain::GetModel("110002")->Res(), "Brick02");
    EXPECT_EQ(StaticResMain::GetModel("140001")->Type(), 5);
}

}  // namespace
