#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "support/TestWorld.h"

using testing_support::Fixture;
using testing_support::GameRun;
using testing_support::RunSnakegame;
using testing_support::TempDir;

// Two moments a new player must not miss, read through the report: the fever's banner and the steering hint
// of the first level.
namespace {

// The snake rams the level's only brick from frame 65 on; it breaks on frame 89 and fever places 3 coins.
// Played as level 2, where no steering hint shows.
GameRun Fever(const std::string& script, int frames, const TempDir& data, const std::string& lang = "en") {
    return testing_support::PlayScript(
        Fixture("levels/brick_in_the_way.json"), script, frames, data, 7,
        {"--level", "2", "--lang", lang, "--params", Fixture("params/no_random_spawns.json")});
}

// The first level, started at once, with the profile in `data`.
GameRun FirstLevel(const std::string& script, int frames, const TempDir& data, const std::string& lang = "en",
                   const std::string& level = "1") {
    return RunSnakegame({"--headless", "--level", level, "--seed", "3", "--input", script, "--frames",
                         std::to_string(frames), "--lang", lang, "--report", "--data-dir",
                         data.path().string()});
}

const std::string kSwipeHint = "Swipe to steer or use the keys";

}  // namespace

TEST(FeverBannerScript, FeverIsAnnouncedWithItsCoinsWhileTheGameGoesOn) {
    TempDir data;
    struct Case {
        int frames;
        std::string lang;
        std::string banner;
    };
    const Case cases[] = {
        {88, "en", ""},               // the last brick still stands
        {90, "en", "Fever! +3"},      // it broke on frame 89
        {150, "en", "Fever! +3"},     // a second later, still on screen
        {230, "en", ""},              // gone after its moment (the level is won meanwhile)
        {90, "cn", "狂热时刻！ +3"},  // in the player's language
    };
    for (const Case& c : cases) {
        TempDir fresh;
        GameRun r = Fever("1:W", c.frames, fresh, c.lang);
        ASSERT_TRUE(r.report.is_object()) << r.out << r.err;
        EXPECT_EQ(r.report["banner"], c.banner) << c.frames << " " << c.lang;
        if (c.frames <= 150) {
            EXPECT_EQ(r.report["state"], "Play") << "the banner stops nothing";
        }
    }

    // The banner takes no tap: the pause button under it still pauses.
    GameRun paused = Fever("1:W 100:TAP:BtnPause", 102, data);
    EXPECT_EQ(paused.report["panel"], "PausePanel");
    EXPECT_EQ(paused.report["state"], "Pause");

    // The same level cleared again by this profile: no fever, no banner.
    GameRun again = Fever("1:W", 92, data);
    EXPECT_EQ(again.report["enterFever"], false);
    EXPECT_EQ(again.report["banner"], "");
}

TEST(SteerHintScript, TheFirstLevelShowsHowToSteerUntilTheFirstMove) {
    TempDir data;
    struct Case {
        std::string script;
        std::string hint;
    };
    const Case cases[] = {
        {"", kSwipeHint},
        {"1:W", ""},              // a key
        {"1:SWIPE_U", ""},        // a swipe
        {"20:SWIPE_L", ""},       // a swipe a moment later
        {"20:TAP:BtnPause", ""},  // the pause panel, with the game resting beneath it
        {"20:TAP:BtnPause 24:TAP:BtnContinue", kSwipeHint},  // playing on, still unmoved
    };
    for (const Case& c : cases) {
        TempDir fresh;
        GameRun r = FirstLevel(c.script, 30, fresh);
        ASSERT_TRUE(r.report.is_object()) << r.out << r.err;
        EXPECT_EQ(r.report["hint"], c.hint) << "script \"" << c.script << "\"";
    }
    GameRun waiting = FirstLevel("", 600, data, "cn");
    EXPECT_EQ(waiting.report["hint"], "滑动屏幕来控制小蛇 或使用按键") << "it waits for the first move";

    // The level's tile on the start screen starts it the same way.
    TempDir fromMenu;
    GameRun tile = RunSnakegame({"--headless", "--input", "2:TAP:Small_1", "--frames", "30", "--lang", "en",
                                 "--report", "--data-dir", fromMenu.path().string()});
    EXPECT_EQ(tile.report["level"], "1");
    EXPECT_EQ(tile.report["hint"], kSwipeHint);

    // No other level teaches.
    TempDir other;
    EXPECT_EQ(FirstLevel("", 30, other, "en", "2").report["hint"], "");
}

TEST(SteerHintScript, OnlyTheFirstThreeStartsOfTheFirstLevelShowTheHint) {
    TempDir data;
    // The first start; then two restarts from the pause panel: three starts in one run.
    GameRun first =
        FirstLevel("2:TAP:BtnPause 4:TAP:BtnPauseRestart 6:TAP:BtnPause 8:TAP:BtnPauseRestart", 12, data);
    EXPECT_EQ(first.report["hint"], kSwipeHint) << "the third start";
    EXPECT_EQ(first.report["state"], "Play");
    // The profile kept the count: the game started again plays the level a fourth time, untaught.
    GameRun fourth = FirstLevel("", 30, data);
    EXPECT_EQ(fourth.report["hint"], "");
}
