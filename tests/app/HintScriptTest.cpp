#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "support/TestWorld.h"

using testing_support::Fixture;
using testing_support::GameRun;
using testing_support::TempDir;

// The hint played through the binary as a player plays it, on the shipped level 2 ("Level1_3", whose proof
// wins in 169 frames and takes a coin on the way): a swipe east into the board's edge loses it, the failed
// panel shows one second later (by frame 200), the rewarded video lasts five seconds (closed at 520), and the
// route starts on the frame after the close. The player has 40 coins and level 1 won with three stars.
namespace {

constexpr int kRouteFrames = 169;
const std::string kLose = "1:D";
const std::string kWatched = kLose + " 200:TAP:BtnHint 520:TAP:AdVideoClose";
// The frame before the route's first: the close reaches the game on the next frame, whose end builds the
// route's scene.
constexpr int kStart = 521;
// The route's end: its frames, then its stars shown 0.6 s later.
constexpr int kEnd = kStart + kRouteFrames + 40;

class HintScriptTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        data.Write("prefs.json", nlohmann::json{{"strings", {{"PlayerData", kPlayer.dump()}}}}.dump());
    }
    GameRun Play(const std::string& script, int frames, std::vector<std::string> extra = {}) {
        std::vector<std::string> args = {"--headless", "--level",    "2",
                                         "--seed",     "7",          "--input",
                                         script,       "--frames",   std::to_string(frames),
                                         "--report",   "--data-dir", data.path().string()};
        args.insert(args.end(), extra.begin(), extra.end());
        GameRun run = testing_support::RunSnakegame(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(run.report.is_object()) << run.out;
        return run;
    }
    nlohmann::json Stored() {
        std::ifstream in(data / "prefs.json");
        nlohmann::json prefs = nlohmann::json::parse(in, nullptr, false);
        return nlohmann::json::parse(prefs["strings"].value("PlayerData", std::string()), nullptr, false);
    }

    const nlohmann::json kPlayer = {{"CurLevelName", "1"},    {"LevelStars", "1:3"},   {"Coin", "40"},
                                    {"CurCharName", "snake"}, {"UnlockChar", "snake"}, {"LastBigLevel", "1"},
                                    {"ItemLevels", ""},       {"FeverInfo", ""},       {"ShowUICtrl", ""}};
    TempDir data;
};

}  // namespace

TEST_F(HintScriptTest, ALostLevelsVideoShowsTheRouteToThreeStarsThatCountsForNothingThenTheBackKeyPlaysIt) {
    GameRun during = Play(kWatched, kStart + 60);
    EXPECT_EQ(during.report["panel"], "HintPanel");
    EXPECT_EQ(during.report["state"], "Play");
    EXPECT_EQ(during.report["hintFrames"], 60);
    EXPECT_EQ(during.report["hintStars"], 0) << "no stars shown before the door";
    EXPECT_EQ(during.report["coins"], 0) << "the route plays on a fresh profile";
    EXPECT_EQ(during.report["character"], "snake");

    GameRun end = Play(kWatched, kEnd);
    EXPECT_EQ(end.report["panel"], "HintPanel");
    EXPECT_EQ(end.report["state"], "Success");
    EXPECT_EQ(end.report["hintStars"], 3);
    EXPECT_EQ(end.report["hintFrames"], kRouteFrames);
    EXPECT_EQ(end.report["collectCoin"], 1) << "the route took its coin";
    EXPECT_EQ(end.report["ad"], "");
    nlohmann::json expected = kPlayer;
    expected["CurLevelName"] = "2";
    expected["FirstLevelStarts"] = "0";  // the first level's starts: neither the player's nor the route's
    EXPECT_EQ(Stored(), expected) << "neither the route's stars nor its coin reached the stored profile";

    // The back key at the end, or a tap on the end's card: the level afresh for the player.
    for (const std::string& play : {std::string("ESC"), std::string("TAP:BtnHintPlay")}) {
        SCOPED_TRACE(play);
        GameRun after = Play(kWatched + " " + std::to_string(kEnd) + ":" + play, kEnd + 30);
        EXPECT_EQ(after.report["panel"], "GamePlayPanel");
        EXPECT_EQ(after.report["state"], "Play");
        EXPECT_EQ(after.report["level"], "2");
        EXPECT_EQ(after.report["stars"], 0);
        EXPECT_EQ(after.report["collectCoin"], 0);
        EXPECT_EQ(after.report["coins"], 40) << "the player's balance is back";
        EXPECT_EQ(after.report["tiles"][0], "3") << "and the player's stars";
        EXPECT_EQ(after.report["tiles"][1], "-") << "level 2 is still to be won";
        EXPECT_EQ(after.report["hintStars"], 0);
        EXPECT_EQ(Stored(), expected);
    }
}

TEST_F(HintScriptTest, TheRouteNeedsTheVideoWatchedToItsEndUnlessTheLevelWasLostThreeTimesInARow) {
    struct Case {
        const char* what;
        std::string script;
        int frames;
        std::vector<std::string> extra;
        const char* panel;
        const char* ad;
        const char* tip;
    };
    // Lost three times, restarted twice: the third failed panel shows by frame 600.
    const std::string thrice = kLose + " 200:TAP:BtnFailedRestart 201:D 400:TAP:BtnFailedRestart 401:D";
    const Case cases[] = {
        {"the video playing", kLose + " 200:TAP:BtnHint", 400, {}, "FailedPanel", "reward", ""},
        {"the video skipped",
         kLose + " 200:TAP:BtnHint 300:TAP:AdVideoClose",
         600,
         {},
         "FailedPanel",
         "",
         ""},
        {"no video loaded",
         kLose + " 200:TAP:BtnHint",
         400,
         {"--ads", Fixture("ads/no_ad_loads.json")},
         "FailedPanel",
         "",
         "Ads is not ready"},
        {"the pause panel's hint, watched",
         "10:TAP:BtnPause 80:TAP:BtnHint 400:TAP:AdVideoClose",
         420,
         {},
         "HintPanel",
         "",
         ""},
        {"lost twice",
         kLose + " 200:TAP:BtnFailedRestart 201:D 400:TAP:BtnHint",
         500,
         {},
         "FailedPanel",
         "reward",
         ""},
        {"lost three times: free", thrice + " 600:TAP:BtnHint", 620, {}, "HintPanel", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameRun r = Play(c.script, c.frames, c.extra);
        EXPECT_EQ(r.report["panel"], c.panel);
        EXPECT_EQ(r.report["ad"], c.ad);
        EXPECT_EQ(r.report["tip"], c.tip);
        EXPECT_EQ(r.report["coins"], std::string(c.panel) == "HintPanel" ? 0 : 40);
    }
}

TEST_F(HintScriptTest, TheRouteCanBeLeftAtAnyTimeAndPlaysTwiceAsFastOnTheSameFrames) {
    GameRun left = Play(kWatched + " 560:TAP:BtnHintClose", 600);
    EXPECT_EQ(left.report["panel"], "GamePlayPanel");
    EXPECT_EQ(left.report["coins"], 40);
    GameRun back = Play(kWatched + " 560:ESC", 600);
    EXPECT_EQ(back.report["panel"], "GamePlayPanel");
    EXPECT_EQ(back.report["state"], "Play");

    // Fast forward: two game frames a frame time of the clock, the route's own frames all the same.
    GameRun fast = Play(kWatched + " 540:TAP:BtnHintFast", 600);
    EXPECT_EQ(fast.report["playSpeed"], 2);
    EXPECT_EQ(fast.report["hintFrames"], 600 - kStart);
    GameRun done = Play(kWatched + " 540:TAP:BtnHintFast", kEnd);
    EXPECT_EQ(done.report["hintFrames"], kRouteFrames);
    EXPECT_EQ(done.report["hintStars"], 3);
    EXPECT_EQ(done.report["playSpeed"], 1) << "its end is shown at the game's own speed";
    GameRun twice = Play(kWatched + " 540:TAP:BtnHintFast 560:TAP:BtnHintFast", 600);
    EXPECT_EQ(twice.report["playSpeed"], 1) << "a second tap plays on at the game's own speed";
}

TEST_F(HintScriptTest, ALevelChangedSinceItsProofShowsNoHintAndSaysWhyOnce) {
    // The shipped level with one brick weaker: its proof was found for the file as it was.
    std::ifstream in(std::string(SNAKE_SOURCE_ASSETS_DIR) + "/Levels/Level1_3.json");
    nlohmann::json level = nlohmann::json::parse(in);
    level["bricks"][0]["parm"] = 1;
    data.Write("changed.json", level.dump());
    GameRun r = Play(kLose + " 200:TAP:BtnHint 300:TAP:BtnFailedRestart 301:D 500:TAP:BtnHint", 520,
                     {"--level-file", (data / "changed.json").string()});
    EXPECT_EQ(r.report["panel"], "FailedPanel");
    EXPECT_EQ(r.report["ad"], "");
    EXPECT_NE(r.err.find("no active button named BtnHint at frame 200"), std::string::npos) << r.err;
    size_t lines = 0;
    for (size_t at = r.err.find("has no way to show"); at != std::string::npos;
         at = r.err.find("has no way to show", at + 1))
        ++lines;
    EXPECT_EQ(lines, 1u) << r.err;
    EXPECT_NE(r.err.find("the level changed since its proof"), std::string::npos) << r.err;
}
