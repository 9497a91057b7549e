/*
 * Exercises the player's profile, which keeps coins, level results, characters and item levels as
 * text members of one record in engine::Preferences. Progress per level or item is a
 * comma-separated list of id:value entries, and a level's id counts through all big levels, ten to
 * each. The profile loads on the first Profile() call, so a prepared record has to be stored
 * before it. Tests about what reaches the disk open the fixture's folder and start again on it;
 * the others work in memory.
 */
#include "game/player/PlayerData.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "game/data/StaticResChar.h"
#include "game/data/StaticResItem.h"
#include "game/player/LocalTools.h"
#include "platform/Preferences.h"
#include "support/TestWorld.h"

namespace {

class PlayerDataTest : public testing_support::TestWorld {
  protected:
    // Asks for the instance on each call, so after a Restart it gives the newly loaded profile. A
    // reference taken before the Restart belongs to the earlier start.
    static PlayerData& Profile() { return *PlayerData::instance(); }
    // Finishes each level id with the given stars.
    static void Finish(std::initializer_list<std::pair<int, int>> levels) {
        // Sets each result by id and leaves the current level name alone, so tests can build up
        // progress without playing through levels.
        for (const auto& [id, stars] : levels)
            Profile().SetLevelStar(std::to_string(id), stars);
    }
    // The game starts again on the same disk.
    void Restart() {
        // The reset comes first so that nothing stays in memory; the next Profile() call then
        // loads what the folder holds.
        engine::ResetAll();
        engine::Preferences::Open(dir.path());
    }
    // Owned by the fixture, so the saved files outlive each Restart within a test.
    testing_support::TempDir dir;
};

// The whole record as one exact text, with member order, spacing and empty members. The item
// stands at 2 because an item starts at level 1 and is upgraded once.
const char* kExample =
    R"({"CurLevelName":"1", "LevelStars":"1:2", "Coin":"35", "CurCharName":"snake", "UnlockChar":"snake", )"
    R"("LastBigLevel":"1", "ItemLevels":"100005:2", "FeverInfo":"", "ShowUICtrl":"", "FirstLevelStarts":"0"})";

TEST_F(PlayerDataTest, TheFirstLevelWonIsStoredExactlyAsExpected) {
    engine::Preferences::Open(dir.path());
    PlayerData& p = Profile();
    // Here LevelName(1, 1) gives the plain id "1". It has to be set before SetCurLevelStar, which
    // files the result under the current level name.
    p.CurLevelName(PlayerData::LevelName(1, 1));
    p.AddCoin(35);
    p.SetCurLevelStar(2);
    p.AddItemLevel("100005");
    EXPECT_EQ(p.SaveData(), kExample);
    EXPECT_EQ(engine::Preferences::GetString("PlayerData"), kExample);

    Restart();
    EXPECT_EQ(engine::Preferences::GetString("PlayerData"), kExample) << "the save reached the disk";
    EXPECT_EQ(Profile().GetLevelStar("1"), 2);
    EXPECT_EQ(Profile().GetItemLevel("100005"), 2);
    EXPECT_EQ(Profile().Coin(), 35);
    EXPECT_EQ(Profile().GetSaveString(), kExample);
}

TEST_F(PlayerDataTest, AFreshProfile) {
    PlayerData& p = Profile();
    EXPECT_EQ(p.Coin(), 0);
    EXPECT_EQ(p.CurCharName(), "snake");
    // This default is not a number, so a result can be kept for the current level only after a
    // numeric name has been set.
    EXPECT_EQ(p.CurLevelName(), "Level1_1");
    EXPECT_EQ(p.LastBigLevel(), 1);
    EXPECT_FALSE(p.IsShowUICtrl());
    // Levels without a result add nothing to the sum, although GetLevelStar reports -1 for each of
    // them.
    EXPECT_EQ(p.sumStarCount(), 0);
    for (const auto& c : StaticResChar::instance()->dictModel)
        EXPECT_EQ(p.IsUnlockChar(c.templateID()), c.templateID() == "snake") << c.templateID();
    for (const auto& item : StaticResItem::instance()->dictModel)
        EXPECT_EQ(p.GetItemLevel(item.templateID()), 1);
    // The ids 1 to 50 cover five big levels of ten. The -1 means no result yet and differs from a
    // level finished with 0 stars.
    for (int id = 1; id <= 50; ++id)
        EXPECT_EQ(p.GetLevelStar(std::to_string(id)), -1);
    EXPECT_FALSE(engine::Preferences::HasKey("PlayerData")) << "nothing is stored before the first save";
}

TEST_F(PlayerDataTest, StoredProfilesLoadWhateverTheirMembers) {
    // The star entries are not sorted by id, Skin is no member of the profile and several members
    // are missing, so the load has to cope with all three at once.
    engine::Preferences::SetString(
        "PlayerData", R"({"Coin":"80","LevelStars":"3:1,1:3","Skin":"gold","UnlockChar":"snake,fog"})");
    PlayerData& p = Profile();
    EXPECT_EQ(p.Coin(), 80);
    EXPECT_EQ(p.CurCharName(), "snake") << "a missing member takes its default";
    EXPECT_EQ(p.LastBigLevel(), 1);
    EXPECT_EQ(p.GetLevelStar("3"), 1);
    EXPECT_EQ(p.GetLevelStar("1"), 3);
    EXPECT_TRUE(p.IsUnlockChar("fog"));
    const std::string saved = p.SaveData();
    // The list is written back in the order it was read, not sorted by level id.
    EXPECT_NE(saved.find(R"("LevelStars":"3:1,1:3")"), std::string::npos) << "entries keep their order";
    EXPECT_NE(saved.find(R"("UnlockChar":"snake,fog")"), std::string::npos);
    EXPECT_EQ(saved.find("Skin"), std::string::npos);
}

TEST_F(PlayerDataTest, TheFirstLevelsStartsAreCountedAndAProfileFromBeforeTheCountHasNone) {
    // A profile saved by a game that did not count them yet.
    engine::Preferences::Open(dir.path());
    // The record has no FirstLevelStarts, so the count must start at its default 0 while the other
    // members load as usual.
    engine::Preferences::SetString(
        "PlayerData",
        R"({"CurLevelName":"1", "LevelStars":"1:2", "Coin":"35", "CurCharName":"snake", )"
        R"("UnlockChar":"snake", "LastBigLevel":"1", "ItemLevels":"", "FeverInfo":"", "ShowUICtrl":""})");
    EXPECT_EQ(Profile().FirstLevelStarts(), 0);
    EXPECT_EQ(Profile().Coin(), 35);
    Profile().CountFirstLevelStart();
    Profile().CountFirstLevelStart();
    EXPECT_NE(Profile().SaveData().find(R"("FirstLevelStarts":"2")"), std::string::npos);

    Restart();
    EXPECT_EQ(Profile().FirstLevelStarts(), 2) << "the count is kept with the profile";
    EXPECT_EQ(Profile().GetLevelStar("1"), 2);
}

TEST_F(PlayerDataTest, BrokenListEntriesAreLeftOutInsteadOfStoppingTheGame) {
    // The star list has an empty entry, an entry without a colon and one whose value is no number.
    // The fever list mixes letter cases and holds one word that is no flag.
    engine::Preferences::SetString("PlayerData",
                                   R"({"LevelStars":"1:2,,7,2:x","FeverInfo":"4:TRUE,5:false,6:maybe"})");
    PlayerData& p = Profile();
    EXPECT_EQ(p.GetLevelStar("1"), 2);
    // An entry without a colon is dropped as a whole, so level 7 has no result. "2:x" does have a
    // level, so it stays and its unreadable value counts as 0.
    EXPECT_EQ(p.GetLevelStar("7"), -1);
    EXPECT_EQ(p.GetLevelStar("2"), 0);
    EXPECT_EQ(Errors("the list entry \"7\" has no \":\""), 1);
    EXPECT_EQ(Errors("Parse error ! x"), 1);
    EXPECT_TRUE(p.IsClearLevel(1, 4)) << "flags read in any letter case";
    EXPECT_FALSE(p.IsClearLevel(1, 5));
    EXPECT_FALSE(p.IsClearLevel(1, 6));
}

TEST_F(PlayerDataTest, TheBestStarsStay) {
    PlayerData& p = Profile();
    p.CurLevelName("7");
    p.SetCurLevelStar(3);
    // A worse result must not replace a better one, so the 3 stars from the line above stay.
    p.SetCurLevelStar(1);
    EXPECT_EQ(p.GetLevelStar("7"), 3);
    EXPECT_EQ(p.GetLevelStar(1, 7), 3);
    // The name is parsed to the number 8 and the result is filed under "8". Keeping the text "08"
    // as the key would make the level look unfinished to a lookup by its plain id.
    p.CurLevelName("08");
    p.SetCurLevelStar(0);
    EXPECT_EQ(p.GetLevelStar("8"), 0) << "the level number is written back in decimal";
    p.SetLevelStar("12", 2);
    p.SetLevelStar("12", 3);
    // Levels 7 and 8 belong to the first big level and give 3 + 0. Level 12 belongs to the second
    // and gives 3, since its better result replaces the 2 instead of adding to it. Together that
    // makes 6.
    EXPECT_EQ(p.GetBigLevelStar(1), 3);
    EXPECT_EQ(p.GetBigLevelStar(2), 3);
    EXPECT_EQ(p.GetBigLevelStar(3), 0);
    EXPECT_EQ(p.sumStarCount(), 6);
}

TEST_F(PlayerDataTest, TheCurrentLevelMustBeANumberBeforeItsResultIsKept) {
    PlayerData& p = Profile();
    // The name is still the default "Level1_1". The three calls that need its number, this one,
    // SetFeverForCurLevel and HasFeverByCurLevel, account for the three parse errors.
    p.SetCurLevelStar(3);
    p.SetFeverForCurLevel();
    EXPECT_EQ(p.sumStarCount(), 0);
    // No mark was kept, so the current level still reports its fever as available.
    EXPECT_TRUE(p.HasFeverByCurLevel());
    EXPECT_EQ(Errors("Parse error ! Level1_1"), 3);
    // Searches the whole saved text for an entry under level 0, the number a failed parse would
    // otherwise leave behind.
    EXPECT_EQ(p.GetSaveString().find("0:"), std::string::npos) << "no entry for a made-up level";
}

TEST_F(PlayerDataTest, LevelsOpenOneAfterAnother) {
    PlayerData& p = Profile();
    // The very first level is open without any result; each later level of a big level waits for a
    // result in the one before it.
    EXPECT_TRUE(p.IsUnlockSmall(1, 1));
    EXPECT_FALSE(p.IsUnlockSmall(1, 2));
    Finish({{1, 0}});
    EXPECT_TRUE(p.IsUnlockSmall(1, 2)) << "a 0-star result counts";
    EXPECT_FALSE(p.IsUnlockSmall(1, 3));
    // This is level id 12, which needs a result in level 11, so finishing level 1 does not open
    // it.
    EXPECT_FALSE(p.IsUnlockSmall(2, 2));
}

TEST_F(PlayerDataTest, ABigLevelsFirstLevelNeedsItsStarsAndThePreviousLastLevel) {
    PlayerData& p = Profile();
    // Six levels with 3 stars give 18, enough for the second big level, yet its first level also
    // waits for a result in level 10.
    Finish({{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}});
    EXPECT_FALSE(p.IsUnlockSmall(2, 1)) << "18 stars but level 10 not finished";
    // A result of 0 stars is enough here, because the stars themselves already come from the other
    // levels.
    Finish({{10, 0}});
    EXPECT_TRUE(p.IsUnlockSmall(2, 1));

    // Loading replaces the earlier results instead of merging with them: five levels with 3 stars
    // give exactly 15. Level 10 is now finished, so only the stars can keep the level closed.
    PlayerData::instance()->ExternalLoad(R"({"LevelStars":"10:3,9:3,8:3,7:3,6:3"})");
    EXPECT_EQ(p.sumStarCount(), 15);
    EXPECT_FALSE(p.IsUnlockSmall(2, 1)) << "level 10 finished but only 15 stars";
    EXPECT_FALSE(p.IsUnlockSmall(6, 1)) << "there is no sixth big level";
    EXPECT_FALSE(p.IsUnlockSmall(0, 1));
}

TEST_F(PlayerDataTest, ItemsRiseOneLevelPerUpgrade) {
    PlayerData& p = Profile();
    // An item without an entry stands at level 1, so two upgrades bring it to 3 and a single one
    // brings 100001 to 2.
    p.AddItemLevel("100009");
    p.AddItemLevel("100009");
    p.AddItemLevel("100001");
    EXPECT_EQ(p.GetItemLevel("100009"), 3);
    EXPECT_EQ(p.GetItemLevel("100001"), 2);
    EXPECT_EQ(p.GetItemLevel("100002"), 1);
    // The entries follow the order of the first upgrade, so 100009 comes before the lower id
    // 100001.
    EXPECT_NE(p.SaveData().find(R"("ItemLevels":"100009:3,100001:2")"), std::string::npos);
}

TEST_F(PlayerDataTest, CoinsAreSpentAndAnnounced) {
    PlayerData& p = Profile();
    std::vector<int> balances;
    p.eventOnCoin += [&](int c) { balances.push_back(c); };
    // Calling Coin with a value sets the balance silently, while AddCoin also announces the new
    // balance: 500 - 120 gives 380, heard once.
    p.Coin(500);
    EXPECT_TRUE(balances.empty()) << "setting the balance raises nothing";
    p.AddCoin(-120);
    EXPECT_EQ(p.GetData(ED_Player::Coin), "380");
    EXPECT_EQ(balances, std::vector<int>{380});
    // The check includes the exact balance, so a price equal to all the coins can still be paid.
    EXPECT_TRUE(p.HasCoin(380));
    EXPECT_FALSE(p.HasCoin(381));
}

TEST_F(PlayerDataTest, APurchaseSpendsGrantsAndSavesOrChangesNothing) {
    // One purchase with its starting balance, its price and the result it must give; the other
    // expectations follow from that result.
    struct Case {
        const char* what;
        bool item;  // an item level, else a character
        int balance;
        int price;
        E_BuyResult result;
    };
    // The prices sit at the edges: equal to the balance, one coin above it, and 0 against an empty
    // purse, which still counts as a purchase.
    const Case cases[] = {
        {"a character for exactly the balance", false, 300, 300, E_BuyResult::Bought},
        {"a character one coin short", false, 299, 300, E_BuyResult::NoCoin},
        {"a free character with no coins", false, 0, 0, E_BuyResult::Bought},
        {"an item level for less than the balance", true, 500, 120, E_BuyResult::Bought},
        {"an item level one coin short", true, 119, 120, E_BuyResult::NoCoin},
    };
    for (const Case& c : cases) {
        testing_support::TempDir folder;
        // Each case gets its own folder and a profile loaded anew, so a character bought in one
        // case cannot turn up in the next.
        engine::ResetAll();
        engine::Preferences::Open(folder.path());
        PlayerData& p = Profile();
        p.Coin(c.balance);
        std::vector<int> balances;
        p.eventOnCoin += [&](int coins) { balances.push_back(coins); };

        const E_BuyResult result = c.item ? p.BuyItemLevel("100002", c.price) : p.BuyChar("fog", c.price);
        const bool bought = c.result == E_BuyResult::Bought;
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(p.Coin(), bought ? c.balance - c.price : c.balance) << c.what;
        // A purchase announces the balance exactly once, after the price is taken; a refused one
        // announces nothing at all.
        EXPECT_EQ(balances, bought ? std::vector<int>{c.balance - c.price} : std::vector<int>{}) << c.what;
        if (c.item) {
            EXPECT_EQ(p.GetItemLevel("100002"), bought ? 2 : 1) << c.what;
        } else {
            EXPECT_EQ(p.IsUnlockChar("fog"), bought) << c.what;
            EXPECT_EQ(p.CurCharName(), bought ? "fog" : "snake")
                << c.what << ": a character bought is in use";
        }

        // SaveData is not called before this restart, so whatever the folder holds was written by
        // the purchase itself.
        engine::ResetAll();
        engine::Preferences::Open(folder.path());
        // After a refusal there is no record at all, which also shows that setting the balance
        // above wrote nothing.
        EXPECT_EQ(engine::Preferences::HasKey("PlayerData"), bought)
            << c.what << ": saved at once, or not at all";
        if (bought) {
            EXPECT_EQ(Profile().Coin(), c.balance - c.price) << c.what;
            EXPECT_EQ(c.item ? Profile().GetItemLevel("100002") == 2 : Profile().CurCharName() == "fog", true)
                << c.what;
        }
    }
}

TEST_F(PlayerDataTest, APurchaseWhoseSaveFailsStaysInMemoryAndTheFailureIsHeard) {
    // A plain file stands where the store expects its folder, which makes the save fail.
    dir.Write("taken", "not a folder");
    engine::Preferences::Open(dir / "taken");
    int heard = 0;
    engine::Preferences::onSaveFailed().Add([&](const engine::SaveError&) { ++heard; });
    PlayerData& p = Profile();
    p.Coin(100);
    // The result tells whether the coins sufficed, not whether the save worked; a failed save is
    // reported only through onSaveFailed.
    EXPECT_EQ(p.BuyChar("fog", 60), E_BuyResult::Bought);
    EXPECT_EQ(heard, 1) << "the player is told";
    EXPECT_EQ(p.Coin(), 40) << "what was bought stays bought: the next save that works writes it";
    EXPECT_TRUE(p.IsUnlockChar("fog"));
    // The failed save must not overwrite the file in its way. If the file cannot be read, value_or
    // gives an empty text and the comparison fails.
    EXPECT_EQ(engine::ReadFileText(dir / "taken").value_or(""), "not a folder");
}

TEST_F(PlayerDataTest, TheControlSwitchIsAnnouncedAndStoredAsOneOrZero) {
    PlayerData& p = Profile();
    std::vector<bool> states;
    p.eventOnUICtrl += [&](bool s) { states.push_back(s); };
    // Unlike setting the balance, setting this switch raises its event. The stored text becomes
    // "1" or "0", while a fresh profile holds an empty text that reads as off.
    p.IsShowUICtrl(true);
    EXPECT_TRUE(p.IsShowUICtrl());
    EXPECT_EQ(p.GetData(ED_Player::ShowUICtrl), "1");
    p.IsShowUICtrl(false);
    EXPECT_EQ(p.GetData(ED_Player::ShowUICtrl), "0");
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(PlayerDataTest, AFeverMarkLastsAcrossARestart) {
    engine::Preferences::Open(dir.path());
    // The id 23 is big level 3, small level 3: two full big levels of ten, plus 3. That is why
    // IsClearLevel is asked about (3, 3) below.
    Profile().CurLevelName("23");
    // True means the fever of the current level is still to be had; setting the mark turns it to
    // false.
    EXPECT_TRUE(Profile().HasFeverByCurLevel());
    Profile().SetFeverForCurLevel();
    EXPECT_FALSE(Profile().HasFeverByCurLevel());
    EXPECT_TRUE(Profile().IsClearLevel(3, 3));
    EXPECT_FALSE(Profile().IsClearLevel(3, 4));
    Profile().SaveData();

    Restart();
    EXPECT_EQ(Profile().GetData(ED_Player::FeverInfo), "23:True");
    EXPECT_FALSE(Profile().HasFeverByCurLevel());
    // The mark belongs to level 23 alone, so moving on to level 24 makes a fever available again.
    Profile().CurLevelName("24");
    EXPECT_TRUE(Profile().HasFeverByCurLevel());
}

TEST_F(PlayerDataTest, CharactersAreBoughtSelectedAndReset) {
    engine::Preferences::SetString("PlayerData", R"({"UnlockChar":"snake,fog","CurCharName":"fog"})");
    PlayerData& p = Profile();
    EXPECT_TRUE(p.IsUnlockChar("fog"));
    // Unlocking adds the character to the end of the list; selecting it is a separate call.
    p.UnlockChar("owl");
    p.SetSelectChar("owl");
    p.SetLastBigNum(3);
    EXPECT_NE(p.SaveData().find(R"("CurCharName":"owl", "UnlockChar":"snake,fog,owl", "LastBigLevel":"3")"),
              std::string::npos);
    p.ResetChar();
    EXPECT_FALSE(p.IsUnlockChar("fog"));
    EXPECT_TRUE(p.IsUnlockChar("snake"));
    // Read straight from Preferences with no SaveData in between, so ResetChar has to write the
    // record itself.
    EXPECT_NE(
        engine::Preferences::GetString("PlayerData").find(R"("CurCharName":"snake", "UnlockChar":"snake")"),
        std::string::npos)
        << "the reset is saved";
}

TEST_F(PlayerDataTest, ResettingAllDataReallyClearsTheProfile) {
    PlayerData& p = Profile();
    Finish({{1, 3}});
    p.AddItemLevel("100002");
    p.UnlockChar("cat");
    p.AddCoin(90);
    // The reset works on the instance in use, so the reference p taken earlier sees the cleared
    // values.
    QxTool::LocalTools::ResetAllData();
    EXPECT_EQ(p.GetLevelStar("1"), -1);
    EXPECT_EQ(p.GetItemLevel("100002"), 1);
    EXPECT_FALSE(p.IsUnlockChar("cat"));
    EXPECT_EQ(p.Coin(), 0);
    EXPECT_EQ(
        engine::Preferences::GetString("PlayerData"),
        R"({"CurLevelName":"Level1_1", "LevelStars":"", "Coin":"0", "CurCharName":"snake", )"
        R"("UnlockChar":"snake", "LastBigLevel":"1", "ItemLevels":"", "FeverInfo":"", "ShowUICtrl":"", )"
        R"("FirstLevelStarts":"0"})");
}

TEST_F(PlayerDataTest, TheDebugUnlockFinishesEveryLevel) {
    // Level 4 already has 3 stars, and the unlock must not lower them. The other 49 levels get 2
    // each, so the sum is 98 + 3 = 101.
    Finish({{4, 3}});
    Profile().GMUnlockAllLevels();
    EXPECT_EQ(Profile().sumStarCount(), 49 * 2 + 3);
    EXPECT_TRUE(Profile().IsUnlockSmall(5, 10));
}

TEST_F(PlayerDataTest, ADamagedProfileStartsFreshAndIsKeptNextToTheStore) {
    const std::string damaged = "{\"Coin\":\"9000\", \"LevelSt";
    engine::Preferences::Open(dir.path());
    // No profile exists yet in this test, so the broken text reaches the disk exactly as given.
    engine::Preferences::SetString("PlayerData", damaged);
    ASSERT_TRUE(engine::Preferences::Save());

    Restart();
    EXPECT_EQ(Profile().Coin(), 0);
    EXPECT_EQ(Errors("PlayerData: the stored record is not a JSON object"), 1);
    // Saving the fresh profile writes a new record under "PlayerData"; the damaged text has to
    // survive that under its own key.
    Profile().AddCoin(5);
    Profile().SaveData();

    Restart();
    EXPECT_EQ(Profile().Coin(), 5);
    EXPECT_EQ(engine::Preferences::GetString("PlayerData.damaged"), damaged)
        << "the damaged text is still in the store on disk";
}

}  // namespace

TEST_F(PlayerDataTest, SumsOfADamagedProfileSaturateInsteadOfWrapping) {
    // The star list to load, the sum expected over all levels and the sum expected for the first
    // big level.
    struct Case {
        const char* levelStars;
        int sum;
        int firstBigLevel;
    };
    // The sums stop at the ends of the int range. Negative results count towards the sum over all
    // levels but not towards a big level: in the third case the total is 2147483647 - 2147483648 +
    // 1 = 0, while the first big level skips the negative entry and stays at the maximum. Levels
    // 49 and 50 lie outside the first big level, so it gets 0 there.
    const Case cases[] = {
        {"1:2147483647,2:2147483647,3:5", INT32_MAX, INT32_MAX},
        {"1:-2147483648,2:-2147483648", INT32_MIN, 0},
        {"1:2147483647,2:-2147483648,3:1", 0, INT32_MAX},
        {"49:2147483647,50:3", INT32_MAX, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.levelStars);
        engine::ResetAll();
        const std::string text = std::string(R"({"LevelStars":")") + c.levelStars +
                                 R"(", "Coin":"2147483647")" + R"(, "ItemLevels":"100005:2147483647"})";
        Profile().ExternalLoad(text);
        EXPECT_EQ(Profile().sumStarCount(), c.sum);
        EXPECT_EQ(Profile().GetBigLevelStar(1), c.firstBigLevel);
        // The balance is already the largest int, so 5 more coins must leave it there instead of
        // wrapping to a negative number.
        Profile().AddCoin(5);
        EXPECT_EQ(Profile().Coin(), INT32_MAX);
        EXPECT_EQ(Profile().GetItemLevel("100005"), 5) << "an item's level is mended to the top one";
    }
}

TEST_F(PlayerDataTest, AFloatMemberSaturatesSoThatItReadsBack) {
    // 3e38 + 3e38 is 6e38, beyond the largest float of about 3.4e38. The member must then hold
    // FLT_MAX, not infinity, so that its text can be parsed again without an error.
    Profile().SetData(ED_Player::Coin, "3e38");
    Profile().AddFloat(ED_Player::Coin, 3e38f);
    EXPECT_EQ(Profile().GetFloat(ED_Player::Coin), FLT_MAX);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "Parse error"), 0);
}

TEST_F(PlayerDataTest, ARecordNestedTooDeepIsKeptAsideAndTheProfileStartsFresh) {
    // The object around the brackets is a level too, so 65 of them nest 66 deep, just past the
    // limit of 64; the second depth lies far beyond it.
    for (const int depth : {65, 100000}) {
        SCOPED_TRACE(depth);
        engine::ResetAll();
        const std::string deep =
            R"({"Coin":"9000", "Skin":)" + std::string(depth, '[') + std::string(depth, ']') + "}";
        engine::Preferences::SetString("PlayerData", deep);
        // Coin itself is readable, yet a record nested too deep is refused as a whole, so the 9000
        // is not taken over.
        EXPECT_EQ(Profile().Coin(), 0);
        EXPECT_EQ(Errors("PlayerData: the stored record nests deeper than 64 levels"), 1);
        EXPECT_EQ(engine::Preferences::GetString("PlayerData.damaged"), deep);
    }
}

TEST_F(PlayerDataTest, AMemberThatCannotBeReadIsDroppedAloneAndTheRecordKeptAside) {
    // A record with one unreadable member, and the part of the error message that must name that
    // member.
    struct Case {
        const char* what;
        std::string record;
        const char* says;
    };
    // 1e400 is larger than a double can hold. The byte 0xC3 opens a two-byte UTF-8 character, but
    // a quote follows it, so the text is not valid UTF-8.
    const Case cases[] = {
        {"a number beyond any range", R"({"Coin":1e400, "LevelStars":"1:3", "UnlockChar":"snake,fog"})",
         "the number 1e400 under \"Coin\""},
        {"a byte that is not UTF-8",
         "{\"Coin\":\"0\", \"CurCharName\":\"f\xc3\", \"LevelStars\":\"1:3\", "
         "\"UnlockChar\":\"snake,fog\"}",
         "\"CurCharName\" holds bytes that are not UTF-8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::ResetAll();
        engine::Preferences::SetString("PlayerData", c.record);
        PlayerData& p = Profile();
        EXPECT_EQ(Errors(c.says), 1);
        EXPECT_EQ(p.Coin(), 0);
        EXPECT_EQ(p.GetLevelStar("1"), 3) << "the rest of the record stays";
        EXPECT_TRUE(p.IsUnlockChar("fog"));
        // The complete original text is kept aside even though the profile went on with the
        // members it could read.
        EXPECT_EQ(engine::Preferences::GetString("PlayerData.damaged"), c.record);
    }
}

TEST_F(PlayerDataTest, ItemLevelsOutsideOneToFiveAreMendedToTheNearestValidLevel) {
    // The levels lie below, at and above the limits of 1 and 5: -3 and 0 rise to 1, 9 falls to 5,
    // and 5 and 2 stay as they are.
    engine::Preferences::SetString(
        "PlayerData", R"({"Coin":"100", "ItemLevels":"100001:-3,100002:0,100003:9,100004:5,100005:2"})");
    PlayerData& p = Profile();
    EXPECT_EQ(p.GetItemLevel("100001"), 1);
    EXPECT_EQ(p.GetItemLevel("100002"), 1);
    EXPECT_EQ(p.GetItemLevel("100003"), 5);
    EXPECT_EQ(p.GetItemLevel("100004"), 5);
    EXPECT_EQ(p.GetItemLevel("100005"), 2);
    EXPECT_EQ(Errors("the item 100001 stands at level -3"), 1);
    EXPECT_EQ(Errors("the item 100003 stands at level 9"), 1);
    // A negative price would add coins when paid, so each item's price is checked while the mended
    // levels are in force.
    for (const auto& item : StaticResItem::instance()->dictModel)
        EXPECT_GE(item.UpgradeCoin(), 0) << "no upgrade pays the player: " << item.templateID();
    p.AddItemLevel("100004");
    EXPECT_EQ(p.GetItemLevel("100004"), 5) << "the top level is the last";
}

TEST_F(PlayerDataTest, AHundredThousandStarEntriesLoadWithTheLastOfARepeatedLevelWinning) {
    std::string stars;
    // Level i gets i % 4 stars, so each value from 0 to 3 occurs 25000 times. The comma after each
    // entry lets the repeated level 7 be appended directly.
    for (int i = 1; i <= 100000; ++i)
        stars += std::to_string(i) + ":" + std::to_string(i % 4) + ",";
    stars += "7:0";
    engine::Preferences::SetString("PlayerData", R"({"LevelStars":")" + stars + R"("})");
    PlayerData& p = Profile();
    EXPECT_EQ(p.GetLevelStar("6"), 2);
    EXPECT_EQ(p.GetLevelStar("7"), 0) << "a level listed twice keeps its later entry";
    EXPECT_EQ(p.GetLevelStar("100000"), 0);
    EXPECT_EQ(p.GetLevelStar("100001"), -1);
    // The entries add up to 25000 * 6 = 150000. The later "7:0" takes away the 3 stars that 7 % 4
    // had given, which leaves 149997.
    EXPECT_EQ(p.sumStarCount(), 25000 * (0 + 1 + 2 + 3) - 3);
    EXPECT_NE(p.SaveData().find(",6:2,7:0,8:0,"), std::string::npos) << "entries keep their first place";
}

TEST_F(PlayerDataTest, EveryChangeOfProgressIsOnTheDiskTheMomentItHappens) {
    // A change to the profile paired with a check that finds it again; neither calls SaveData, so
    // the change has to save itself.
    struct Case {
        const char* what;
        std::function<void(PlayerData&)> change;
        std::function<bool(PlayerData&)> found;  // after a restart
    };
    const Case cases[] = {
        {"coins won", [](PlayerData& p) { p.AddCoin(35); }, [](PlayerData& p) { return p.Coin() == 35; }},
        {"a level's stars",
         [](PlayerData& p) {
             // The level name must be set first, because the stars are filed under the current
             // level.
             p.CurLevelName("4");
             p.SetCurLevelStar(2);
         },
         [](PlayerData& p) { return p.GetLevelStar("4") == 2; }},
        {"a fever reached",
         [](PlayerData& p) {
             p.CurLevelName("9");
             p.SetFeverForCurLevel();
         },
         [](PlayerData& p) { return p.IsClearLevel(1, 9); }},
        {"a character", [](PlayerData& p) { p.UnlockChar("fog"); },
         [](PlayerData& p) { return p.IsUnlockChar("fog"); }},
        {"an item's level", [](PlayerData& p) { p.AddItemLevel("100005"); },
         [](PlayerData& p) { return p.GetItemLevel("100005") == 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        // The cases share the fixture's folder, so the record of the case before is removed;
        // otherwise its progress could be found instead of this one's.
        engine::Preferences::DeleteAll();
        c.change(Profile());
        // What a kill at this moment would leave: the disk as it is now, without any later save.
        Restart();
        EXPECT_TRUE(c.found(Profile()));
    }
}

TEST_F(PlayerDataTest, ChangesMadeWhileTheStoreIsHeldAreWrittenOnceAtTheEnd) {
    engine::Preferences::Open(dir.path());
    PlayerData& p = Profile();
    p.AddCoin(500);
    // Taken after the 500 coins were added, so that their own write is not counted below.
    const int writes = engine::Preferences::writes();
    {
        // What a tap on a button does: a purchase's spending and getting reach the disk together or not at
        // all.
        engine::Preferences::Hold hold;
        // While the hold lives, each change alters only memory, and even the explicit SaveData
        // writes nothing.
        p.AddCoin(-120);
        p.UnlockChar("fog");
        p.SetSelectChar("fog");
        p.SaveData();
        EXPECT_EQ(engine::Preferences::writes(), writes);
    }
    // The hold ended with the block above, and the four calls made under it reach the disk in a
    // single write.
    EXPECT_EQ(engine::Preferences::writes(), writes + 1);
    p.SaveData();
    EXPECT_EQ(engine::Preferences::writes(), writes + 1) << "nothing new, nothing written";
    // The reload proves that this one write carried everything: 500 - 120 = 380 coins, the
    // unlocked character and its selection.
    Restart();
    EXPECT_EQ(Profile().Coin(), 380);
    EXPECT_TRUE(Profile().IsUnlockChar("fog"));
    EXPECT_EQ(Profile().CurCharName(), "fog");
}
