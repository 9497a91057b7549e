#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "support/TestWorld.h"

using testing_support::Fixture;
using testing_support::GameRun;
using testing_support::TempDir;

// Rounds played through the binary as a script plays them: taps on buttons by name, the back key, keys and
// swipes, read back through the report (state, panel, tip, level, coins). A tap acts at the start of its
// frame; the key of the back key is read after that frame's game step. The levels are small fixtures played
// as level 1 (or the level --level names), without random food or items.
namespace {

class PanelRoundsTest : public testing_support::TestWorld {
  protected:
    GameRun Play(const std::string& level, const std::string& script, int frames,
                 std::vector<std::string> extra = {}) {
        extra.insert(extra.begin(), {"--params", Fixture("params/no_random_spawns.json")});
        GameRun run = testing_support::PlayScript(Fixture("levels/" + level), script, frames, data, 7, extra);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(run.report.is_object()) << run.out;
        return run;
    }
    static std::vector<int> Head(const GameRun& r) {
        return {r.report["head"]["xPos"], r.report["head"]["yPos"]};
    }

    TempDir data;
};

using Cell = std::vector<int>;
}  // namespace

TEST_F(PanelRoundsTest, APauseAndContinueLosesNoTime) {
    // 60 frames paused, by the buttons or by the back key, put the snake where 60 frames fewer put it.
    GameRun straight = Play("corridor_plain.json", "1:W", 100);
    GameRun buttons = Play("corridor_plain.json", "1:W 30:TAP:BtnPause 90:TAP:BtnContinue", 160);
    GameRun keys = Play("corridor_plain.json", "1:W 30:ESC 90:ESC", 160);
    for (const GameRun* r : {&buttons, &keys}) {
        EXPECT_EQ(r->report["state"], "Play");
        EXPECT_EQ(r->report["panel"], "GamePlayPanel");
        EXPECT_EQ(Head(*r), Head(straight));
        EXPECT_EQ(r->report["curDir"], straight.report["curDir"]);
    }
    GameRun paused = Play("corridor_plain.json", "1:W 30:ESC", 160);
    EXPECT_EQ(paused.report["state"], "Pause");
    EXPECT_EQ(paused.report["panel"], "PausePanel");
}

TEST_F(PanelRoundsTest, ADeathShowsTheFailedPanelAfterTheWaitAndARestartPlaysAgain) {
    // The snake dies on frame 115; the failed panel comes one second (60 frames) later.
    GameRun dying = Play("dead_end.json", "1:W", 170);
    EXPECT_EQ(dying.report["state"], "Failed");
    EXPECT_EQ(dying.report["failReason"], "edge") << "the report names why";
    EXPECT_EQ(dying.report["panel"], "GamePlayPanel");
    GameRun failed = Play("dead_end.json", "1:W", 180);
    EXPECT_EQ(failed.report["panel"], "FailedPanel");

    GameRun restarted = Play("dead_end.json", "1:W 185:TAP:BtnFailedRestart", 190);
    EXPECT_EQ(restarted.report["state"], "Play");
    EXPECT_EQ(restarted.report["failReason"], "");
    EXPECT_EQ(restarted.report["panel"], "GamePlayPanel");
    EXPECT_EQ(Head(restarted), (Cell{1, 0}));
    GameRun again = Play("dead_end.json", "1:W 185:TAP:BtnFailedRestart 190:W", 240);
    EXPECT_EQ(again.report["state"], "Play");
    EXPECT_GE(Head(again)[1], 3) << "the new snake runs";
}

TEST_F(PanelRoundsTest, AWholeRoundPlayPauseContinueDieRestartWinAndNext) {
    // West into the wall: with ten frames paused, dead on frame 60 and the failed panel from frame 120; then
    // straight east to the door.
    const std::string round =
        "1:A 20:TAP:BtnPause 30:TAP:BtnContinue 130:TAP:BtnFailedRestart 135:SWIPE_R 350:TAP:BtnNext";
    GameRun won = Play("round_the_board.json", round, 340);
    EXPECT_EQ(won.report["state"], "Success");
    EXPECT_EQ(won.report["panel"], "SuccessPanel");
    EXPECT_EQ(won.report["stars"], 0);

    GameRun next = Play("round_the_board.json", round, 370);
    EXPECT_EQ(next.report["state"], "Play");
    EXPECT_EQ(next.report["level"], "2");
    EXPECT_EQ(next.report["panel"], "GamePlayPanel");
}

TEST_F(PanelRoundsTest, TheVideoOfferWithNoVideoReadySaysSoInTheRunsLanguageAndAddsNothing) {
    // Two coins on the way north to the door; the panel's offer is out some 400 frames in. An ads service
    // whose loads all fail has no video for it.
    const std::string offer = "1:W 400:TAP:BtnDouble";
    const std::vector<std::string> noAds = {"--ads", Fixture("ads/no_ad_loads.json")};
    GameRun tapped = Play("brick_in_the_way.json", offer, 420, noAds);
    EXPECT_EQ(tapped.report["tip"], "Ads is not ready");
    EXPECT_GT(tapped.report["collectCoin"], 0);
    EXPECT_EQ(tapped.report["coins"], tapped.report["collectCoin"]) << "a fresh profile: nothing was added";
    EXPECT_EQ(tapped.report["panel"], "SuccessPanel");
    GameRun cn = Play("brick_in_the_way.json", offer, 420, {"--lang", "cn", noAds[0], noAds[1]});
    EXPECT_EQ(cn.report["tip"], "广告未加载好");
}

TEST_F(PanelRoundsTest, AWinRevealsItsStarsAndTheNextLevelFollows) {
    const std::string allStars = "1:SWIPE_U 68:SWIPE_R 120:SWIPE_D";
    GameRun shown = Play("round_the_board.json", allStars, 330);
    EXPECT_EQ(shown.report["state"], "Success");
    EXPECT_EQ(shown.report["stars"], 3);
    EXPECT_EQ(shown.report["panel"], "SuccessPanel");
    GameRun next = Play("round_the_board.json", allStars + " 340:TAP:BtnNext", 360);
    EXPECT_EQ(next.report["state"], "Play");
    EXPECT_EQ(next.report["level"], "2");
    EXPECT_EQ(next.report["stars"], 0);
}

TEST_F(PanelRoundsTest, TheTenthLevelOfAPartLeadsBackToTheMenu) {
    GameRun menu = Play("round_the_board.json", "1:SWIPE_R 300:TAP:BtnNext", 310, {"--level", "10"});
    EXPECT_EQ(menu.report["state"], "Menu");
    EXPECT_EQ(menu.report["panel"], "UILevelCtrl");
    EXPECT_EQ(menu.report["level"], "10");
    // The back key there asks whether to quit, and the quit button ends the run at once, saying so.
    GameRun quit = Play("round_the_board.json", "1:SWIPE_R 300:TAP:BtnNext 305:ESC 307:TAP:BtnQuit", 400,
                        {"--level", "10"});
    EXPECT_EQ(quit.report["frame"], 307);
    EXPECT_EQ(quit.report["state"], "Menu");
}

TEST_F(PanelRoundsTest, ALevelStartedFromTheDebugPanelWhileAResultPanelIsOnItsWayGetsNoResultPanelOverIt) {
    struct Case {
        const char* level;
        const char* script;  // a death or a win, then level 2 from the debug panel before the panel is out
    };
    const Case cases[] = {
        {"dead_end.json", "1:W 130:TAP:GM_Toggle 132:TAP:GM_Level_2"},  // the failed panel waits to 175
        {"round_the_board.json", "1:SWIPE_R 80:TAP:GM_Toggle 82:TAP:GM_Level_2"},  // the stars pop to ~180
    };
    for (const Case& c : cases) {
        GameRun r = Play(c.level, c.script, 320, {"--debug"});
        EXPECT_EQ(r.report["state"], "Play") << c.level;
        EXPECT_EQ(r.report["level"], "2") << c.level;
        EXPECT_EQ(r.report["panel"], "GamePlayPanel") << c.level << ": the result belonged to the level left";
    }
}
