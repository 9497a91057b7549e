#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdSettingsText.h"
#include "app/GameRun.h"
#include "support/TestWorld.h"

using testing_support::Fixture;
using testing_support::GameRun;
using testing_support::TempDir;

// Rounds with the house ads played through the command line and read from the report. The ads load in 1 s,
// a video lasts 5 s. The level "brick_in_the_way" is won by going north: two coins on the way, the door at
// the top, the success panel fully shown some 400 frames in; "round_the_board" is lost by going south into
// the edge.
namespace {

const std::vector<std::string> kNoFood = {"--params", Fixture("params/no_random_spawns.json")};

class AdRoundsScriptTest : public testing_support::TestWorld {
  protected:
    GameRun Play(const std::string& level, const std::string& script, int frames, const TempDir& data,
                 std::vector<std::string> extra = {}) {
        // The shared arguments go in front, and a test's own follow them.
        extra.insert(extra.begin(), kNoFood.begin(), kNoFood.end());
        GameRun run = testing_support::PlayScript(Fixture("levels/" + level), script, frames, data, 7, extra);
        // Expects a successful run with a report, so a run meant to be refused has to call
        // PlayScript directly.
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(run.report.is_object()) << run.out;
        return run;
    }
};

}  // namespace

TEST_F(AdRoundsScriptTest, TimeStandsStillDuringTheVideoAndItsRewardPaysOnce) {
    struct Case {
        const char* name;
        std::string script;
        int frames;
        const char* ad;
        float timeScale;
        int coins;
    };
    const std::string win = "1:W 400:TAP:BtnDouble";
    // The round itself brings 2 coins and the video doubles them to 4. Frame 500 falls within the
    // video and 720 just after its end, when the reward is paid though the ad is still open. A tap
    // at 600 skips it about 100 frames early, so 2 coins remain. Tapping the offer again at 800
    // must neither open an ad nor pay more.
    const Case cases[] = {
        {"the video playing", win, 500, "reward", 0.0f, 2},
        {"watched to the end, still open", win, 720, "reward", 0.0f, 4},
        {"closed", win + " 760:TAP:AdVideoClose", 800, "", 1.0f, 4},
        {"the offer tapped again", win + " 760:TAP:AdVideoClose 800:TAP:BtnDouble", 1200, "", 1.0f, 4},
        {"skipped", win + " 600:TAP:AdVideoClose", 800, "", 1.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir data;
        GameRun r = Play("brick_in_the_way.json", c.script, c.frames, data);
        EXPECT_EQ(r.report["state"], "Success");
        EXPECT_EQ(r.report["ad"], c.ad);
        EXPECT_EQ(r.report["timeScale"].get<float>(), c.timeScale);
        EXPECT_EQ(r.report["coins"], c.coins);
    }
}

TEST_F(AdRoundsScriptTest, NoInterstitialBeforeLevelThreeWasWon) {
    // 181 s of waiting for the first turn, then south into the edge.
    const std::string lose = "10860:SWIPE_D";
    TempDir fresh;
    GameRun lost = Play("round_the_board.json", lose, 11100, fresh);
    EXPECT_EQ(lost.report["state"], "Failed");
    EXPECT_EQ(lost.report["ad"], "");
    EXPECT_EQ(lost.report["timeScale"], 1.0);

    TempDir played;
    // Wins a round as level 3 in the directory that the next run uses. That run repeats the lost
    // round above with the same script and frames, so the saved win is what makes the interstitial
    // appear.
    GameRun third = Play("round_the_board.json", "1:SWIPE_R", 150, played, {"--level", "3"});
    ASSERT_EQ(third.report["state"], "Success");
    GameRun after = Play("round_the_board.json", lose, 11100, played);
    EXPECT_EQ(after.report["state"], "Failed");
    EXPECT_EQ(after.report["ad"], "inter");
    EXPECT_EQ(after.report["timeScale"], 0.0);
}

TEST_F(AdRoundsScriptTest, AdSettingsGivenOnTheCommandLineAreUsedOrRefused) {
    TempDir data;
    data.Write("fail.json", testing_support::AdSettingsWith({{"house", {{"failLoads", true}}}}));
    // Loads that fail do not stop the game: the run ends normally, and tapping the offer gives a
    // tip instead of a video.
    GameRun none = Play("brick_in_the_way.json", "1:W 400:TAP:BtnDouble", 500, data,
                        {"--ads", (data / "fail.json").string()});
    EXPECT_EQ(none.report["ad"], "");
    EXPECT_EQ(none.report["tip"], "Ads is not ready");

    data.Write("broken.json", testing_support::AdSettingsWith({{"house", {{"videoSeconds", 0}}}}));
    // A video length of 0 lies below the lowest allowed 0.5, so the program must refuse to start:
    // exit code 2, the field named in the error output, and no report.
    GameRun broken = testing_support::PlayScript(Fixture("levels/brick_in_the_way.json"), "1:W", 30, data, 7,
                                                 {"--ads", (data / "broken.json").string()});
    EXPECT_EQ(broken.exitCode, 2);
    EXPECT_NE(broken.err.find("snakegame: --ads: ad settings "), std::string::npos) << broken.err;
    EXPECT_NE(broken.err.find("field \"house.videoSeconds\" must lie from 0.5 to 120"), std::string::npos)
        << broken.err;
    EXPECT_TRUE(broken.report.is_null());
}

TEST_F(AdRoundsScriptTest, NothingUnderAFullScreenAdTakesATapScriptedAsAFingerWould) {
    // One second into the video the success panel's buttons lie under it: a tap on them reaches nothing.
    for (const char* under : {"BtnSuccessMenu", "BtnSuccessRestart", "BtnNext"}) {
        SCOPED_TRACE(under);
        TempDir data;
        GameRun r =
            Play("brick_in_the_way.json", "1:W 400:TAP:BtnDouble 460:TAP:" + std::string(under), 500, data);
        EXPECT_EQ(r.report["state"], "Success");
        EXPECT_EQ(r.report["ad"], "reward");
        EXPECT_EQ(r.report["panel"], "SuccessPanel");
        EXPECT_NE(r.err.find("the button " + std::string(under) + " is covered at frame 460"),
                  std::string::npos)
            << r.err;
    }
}
