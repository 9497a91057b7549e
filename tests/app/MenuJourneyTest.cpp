#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "support/TestWorld.h"

using testing_support::GameRun;
using testing_support::TempDir;

// Whole journeys through the menus, scripted by taps on the objects' names and read from the report, as a
// player's day with the game goes: every run keeps its profile in the test's folder, so a later run finds
// what an earlier one left. The game's own levels and parameters are played.
namespace {

class MenuJourneyTest : public testing_support::TestWorld {
  protected:
    // The seed and the language are fixed, so that tips can be compared as English text. The extra
    // arguments go last, after the common ones.
    GameRun Run(const std::string& script, int frames, const std::vector<std::string>& extra = {}) {
        std::vector<std::string> args = {"--headless", "--seed", "3",  "--frames",   std::to_string(frames),
                                         "--report",   "--lang", "en", "--data-dir", data.path().string(),
                                         "--input",    script};
        args.insert(args.end(), extra.begin(), extra.end());
        GameRun r = testing_support::RunSnakegame(args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(r.report.is_object()) << r.out;
        // A tap on a name that is not on the screen does not fail the run by itself, so a mistyped
        // or mistimed tap is caught here through the error output.
        EXPECT_EQ(r.err.find("no active button"), std::string::npos)
            << "every tap found its button: " << r.err;
        return r;
    }
    // The profile as the file on disk has it.
    nlohmann::json Stored() {
        // The profile is JSON inside JSON: prefs.json keeps PlayerData as a string under strings,
        // so the text has to be parsed a second time. A file that is missing or not JSON gives an
        // empty object.
        std::ifstream in(data / "prefs.json");
        const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
        if (file.is_discarded()) return nlohmann::json::object();
        return nlohmann::json::parse(file["strings"]["PlayerData"].get<std::string>(), nullptr, false);
    }
    using Marks = std::vector<std::string>;
    // One mark for each level of the selected part: L is locked, - is open but not won, and
    // anything else belongs to a level that was won.
    static Marks TilesOf(const GameRun& r) { return r.report["tiles"].get<Marks>(); }

    TempDir data;
};

// Level 1 of the game is won by steering north from the start: the way runs past a star to the door.
const char* kWinFirstLevel = "2:TAP:Small_1 3:W";
// The success panel shows its buttons once the stars are out.
constexpr int kWinFrame = 200;
// 200 + 150 = 350, the frame on which scripts may first tap a button of the success panel.
constexpr int kButtonsFrame = kWinFrame + 150;

}  // namespace

TEST_F(MenuJourneyTest, AFreshGameOpensOnTheStartScreenAtPartOne) {
    GameRun r = Run("", 5);
    EXPECT_EQ(r.report["state"], "Menu");
    EXPECT_EQ(r.report["panel"], "UILevelCtrl");
    EXPECT_EQ(r.report["level"], "1") << "the level is named by its id before any was played, as in play";
    EXPECT_EQ(r.report["selectedPart"], 1);
    EXPECT_EQ(TilesOf(r), (Marks{"-", "L", "L", "L", "L", "L", "L", "L", "L", "L"}));
    EXPECT_EQ(r.report["character"], "snake");
    ASSERT_TRUE(r.report["itemLevels"].is_object());
    EXPECT_EQ(r.report["itemLevels"].size(), 10u);
    for (const auto& [id, level] : r.report["itemLevels"].items())
        EXPECT_EQ(level, 1) << id;
}

TEST_F(MenuJourneyTest, ALevelPlayedFromItsTileIsWonAndTheMenuShowsTheStarsAndTheNextLevelOpen) {
    // Comes out as 350:TAP:BtnNext, 355:ESC and 358:TAP:BtnPauseMenu, in a run of 362 frames. The
    // menu is reached through the pause of level 2, which is why the report below names level 2.
    const std::string script = std::string(kWinFirstLevel) + " " + std::to_string(kButtonsFrame) +
                               ":TAP:BtnNext " + std::to_string(kButtonsFrame + 5) + ":ESC " +
                               std::to_string(kButtonsFrame + 8) + ":TAP:BtnPauseMenu";
    GameRun r = Run(script, kButtonsFrame + 12);
    EXPECT_EQ(r.report["state"], "Menu");
    EXPECT_EQ(r.report["panel"], "UILevelCtrl");
    EXPECT_EQ(r.report["level"], "2") << "next went on with level 2 before the menu";
    const Marks tiles = TilesOf(r);
    ASSERT_EQ(tiles.size(), 10u);
    EXPECT_NE(tiles[0], "-") << "won";
    EXPECT_NE(tiles[0], "L");
    EXPECT_EQ(tiles[1], "-") << "the next level is open";
    EXPECT_EQ(tiles[2], "L");
    // A result of 0 from rfind with start position 0 means that the text begins with "1:", the
    // entry of level 1.
    EXPECT_EQ(Stored()["LevelStars"].get<std::string>().rfind("1:", 0), 0u) << "the win was saved";
}

TEST_F(MenuJourneyTest, APartIsChosenByItsTileAndALockedLevelSaysSo) {
    GameRun r = Run("2:TAP:Big_3 4:TAP:Small_1", 8);
    EXPECT_EQ(r.report["selectedPart"], 3);
    // Ten marks, all L. The locked tile still takes the tap, but answers with the tip and leaves
    // the game in the menu.
    EXPECT_EQ(TilesOf(r), Marks(10, "L"));
    EXPECT_EQ(r.report["state"], "Menu");
    EXPECT_EQ(r.report["tip"], "Locked");
    r = Run("2:TAP:BtnPartRight 3:TAP:BtnPartRight 4:TAP:BtnPartLeft", 6);
    EXPECT_EQ(r.report["selectedPart"], 2);
}

TEST_F(MenuJourneyTest, CoinsBuyACharacterAndAnUpgradeAndTheNextDayFindsEverythingAsLeft) {
    // Coins from the debug panel, then the shop.
    const std::string script =
        "2:TAP:GM_Toggle 3:TAP:GM_Coin100 4:TAP:GM_Coin100 5:TAP:GM_Toggle "
        "6:TAP:BtnCharacters 8:TAP:Char_fog 10:TAP:BtnBuyOrSelect 20:TAP:BtnNewRoleClose "
        "22:TAP:Char_snake 24:TAP:BtnBuyOrSelect 26:TAP:Char_fog 28:TAP:BtnBuyOrSelect 30:TAP:BtnCharBack "
        "32:TAP:BtnUpgrades 34:TAP:BtnUpgrade_100001 36:TAP:BtnUpgradeBack 38:TAP:BtnLanguage";
    GameRun r = Run(script, 40, {"--debug"});
    EXPECT_EQ(r.report["character"], "fog") << "bought, then the snake, then the frog again";
    EXPECT_EQ(r.report["itemLevels"]["100001"], 2);
    // Of the 400 coins, 200 and 100 go to the two purchases. The later taps on BtnBuyOrSelect, for
    // the snake and again for fog, only select and cost nothing, or the rest would be smaller.
    EXPECT_EQ(r.report["coins"], 400 - 200 - 100);
    EXPECT_EQ(r.report["panel"], "UILevelCtrl");
    EXPECT_EQ(r.report["language"], "cn") << "switched on the start screen";

    // The next day: no taps, no command-line language; the stored choice speaks.
    GameRun next = testing_support::RunSnakegame(
        {"--headless", "--frames", "3", "--report", "--data-dir", data.path().string()});
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(next.report["character"], "fog");
    EXPECT_EQ(next.report["itemLevels"]["100001"], 2);
    EXPECT_EQ(next.report["coins"], 100);
    // The second run calls RunSnakegame directly because Run passes --lang en, and the point here
    // is that the stored language is used when none is given.
    EXPECT_EQ(next.report["language"], "cn");
}

// On the desktop the arrow keys and Enter choose a level on the start screen as taps would: the first key
// shows the highlight on the newest open level, Enter starts it.
TEST_F(MenuJourneyTest, TheArrowKeysAndEnterChooseALevel) {
    GameRun r = Run("2:RIGHT 3:RIGHT 4:ENTER", 6);
    EXPECT_EQ(r.report["tip"], "Locked") << "the second tile of a new profile";
    EXPECT_EQ(r.report["state"], "Menu");
    r = Run("2:DOWN 3:ENTER 4:W", kWinFrame);
    EXPECT_EQ(r.report["state"], "Success") << "the first level, won by steering north";
    EXPECT_EQ(r.report["level"], "1");
    r = Run("2:ESC 3:RIGHT 4:ENTER 5:ESC", 8);
    EXPECT_EQ(r.report["state"], "Menu") << "not behind the quit question";
    EXPECT_EQ(r.report["tip"], "");
}

TEST_F(MenuJourneyTest, TooFewCoinsBuyNothingAndTellSo) {
    GameRun r = Run("2:TAP:BtnCharacters 4:TAP:Char_pig 6:TAP:BtnBuyOrSelect", 8);
    EXPECT_EQ(r.report["tip"], "Insufficient balance");
    EXPECT_EQ(r.report["character"], "snake");
    EXPECT_EQ(r.report["panel"], "UISnakeCtrl");
    // The last row lies below the screen: the wheel brings it into view first.
    r =
        Run("2:TAP:BtnUpgrades 4:WHEEL_D:ItemList 5:WHEEL_D:ItemList 6:WHEEL_D:ItemList 7:WHEEL_D:ItemList "
            "8:WHEEL_D:ItemList 9:WHEEL_D:ItemList 10:WHEEL_D:ItemList 11:WHEEL_D:ItemList "
            "12:TAP:BtnUpgrade_100013",
            14);
    EXPECT_EQ(r.report["tip"], "Insufficient balance");
    EXPECT_EQ(r.report["itemLevels"]["100013"], 1);
}

TEST_F(MenuJourneyTest, TheBackKeyLeavesAScreenAndOnTheStartScreenAsksBeforeQuitting) {
    // The first ESC closes the upgrade screen, the second one opens the question on the start
    // screen, and BtnCancel answers it.
    GameRun r = Run("2:TAP:BtnUpgrades 4:ESC 6:ESC 8:TAP:BtnCancel", 10);
    EXPECT_EQ(r.report["panel"], "UILevelCtrl");
    EXPECT_EQ(r.report["frame"], 10) << "cancelled: the game goes on";
    r = Run("2:TAP:BtnCharacters 4:ESC 6:ESC 8:TAP:BtnQuit", 100);
    // The run was given 100 frames but ends on the frame of the tap. Run has already checked that
    // this counts as a normal exit with a report.
    EXPECT_EQ(r.report["frame"], 8) << "quit at once";
    EXPECT_EQ(r.report["state"], "Menu");
}

TEST_F(MenuJourneyTest, ThePagedLevelScreenTurnsAPagePerSwipe) {
    GameRun r = Run("2:SWIPE_L", 40, {"--level-screen", "paged"});
    EXPECT_EQ(r.report["selectedPart"], 2);
    EXPECT_EQ(TilesOf(r), Marks(10, "L"));
    // Small_1 is the first tile of whichever page is in view. Here that is part 2, where it is
    // locked; in the run below it is level 1, which opens.
    r = Run("2:SWIPE_L 40:SWIPE_L 80:SWIPE_R 120:TAP:Small_1", 130, {"--level-screen", "paged"});
    EXPECT_EQ(r.report["selectedPart"], 2);
    EXPECT_EQ(r.report["tip"], "Locked");
    r = Run("2:TAP:Small_1 3:W", kWinFrame, {"--level-screen", "paged"});
    EXPECT_EQ(r.report["state"], "Success") << "a tile of the page in view plays";
}

TEST_F(MenuJourneyTest, ALevelAskedForOnTheCommandLineStillStartsAtOnce) {
    // On a fresh profile the tile of level 3 is locked, so --level gets past the lock as well as
    // the menu.
    GameRun r = Run("", 5, {"--level", "3"});
    EXPECT_EQ(r.report["state"], "Play");
    EXPECT_EQ(r.report["level"], "3");
    EXPECT_EQ(r.report["panel"], "GamePlayPanel");
}
