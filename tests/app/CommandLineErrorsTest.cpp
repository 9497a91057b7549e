/*
 * Runs the game binary with files and arguments it must refuse, and with a save and a window that
 * must fail, and checks how it ends. Each test works in temporary folders, starts the binary
 * through PlayScript or RunSnakegame, then looks at the exit code and the error text. Code 2 is
 * expected when bad arguments or assets keep the run from starting, code 1 when the profile cannot
 * be saved or no display opens. Messages are matched by fragments, so wording around them may
 * change.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "support/TestWorld.h"

using testing_support::Fixture;
using testing_support::GameRun;
using testing_support::TempDir;

TEST(CommandLineErrorsTest, ABrokenLevelFileStopsTheRunNamingTheFileAndTheField) {
    struct Case {
        std::string file;
        std::string field;
    };
    // Array elements are counted from zero in the messages, so bricks[1] is the second brick of
    // the file.
    const Case cases[] = {
        {Fixture("levels/broken_width.json"), "\"width\" must be an integer"},
        {Fixture("levels/broken_brick.json"), "\"bricks[1].pos.yPos\" is missing"},
        {Fixture("levels/no_such_level.json"), "no asset"},
    };
    for (const Case& c : cases) {
        TempDir data;
        GameRun r = testing_support::PlayScript(c.file, "1:W", 30, data);
        EXPECT_EQ(r.exitCode, 2) << c.file;
        EXPECT_NE(r.err.find("snakegame: --level-file: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.file), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.field), std::string::npos) << r.err;
        // RunSnakegame leaves the report null when the last non-empty output line is not JSON or
        // when nothing was printed.
        EXPECT_TRUE(r.report.is_null()) << "no report for a run that did not start: " << r.out;
    }
}

TEST(CommandLineErrorsTest, ABadInputTokenStopsTheRunNamingTheToken) {
    // Each token is malformed in its own way: an unknown key, no frame number, frame zero, a frame
    // that is not a number, an unknown swipe direction, a tap without a button name.
    const char* bad[] = {"5:Q", "W", "0:S", "x:D", "3:SWIPE_X", "4:TAP:"};
    for (const char* token : bad) {
        TempDir data;
        GameRun r = testing_support::PlayScript(Fixture("levels/dead_end.json"), std::string("1:W ") + token,
                                                30, data);
        EXPECT_EQ(r.exitCode, 2) << token;
        EXPECT_NE(r.err.find("snakegame: --input: "), std::string::npos) << r.err;
        // The quotes are part of the match: a message that merely quoted the whole script, "1:W
        // W", would not contain "W" in quotes of its own.
        EXPECT_NE(r.err.find(std::string("\"") + token + "\""), std::string::npos) << r.err;
        EXPECT_TRUE(r.report.is_null()) << r.out;
    }
}

TEST(CommandLineErrorsTest, AWinWhoseProfileCannotBeSavedExitsOneNamingTheFolder) {
    TempDir data;
    // A regular file occupies the path passed as the data folder, so no folder can be created
    // there. Unlike withdrawn write permission, this also stops a run as root.
    data.Write("profile", "a file where the data folder should be");
    const std::string folder = (data / "profile").string();
    GameRun r =
        testing_support::RunSnakegame({"--headless", "--level-file", Fixture("levels/round_the_board.json"),
                                       "--params", Fixture("params/no_random_spawns.json"), "--input",
                                       "1:SWIPE_R", "--frames", "120", "--report", "--data-dir", folder});
    // The round is won and reported as usual; only the exit code and the error text tell of the
    // failed save.
    EXPECT_EQ(r.report["state"], "Success") << r.out;
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("could not be saved in " + folder), std::string::npos) << r.err;
}

TEST(CommandLineErrorsTest, ABrokenBuiltInFileStopsTheRunAtStart) {
    struct Case {
        std::string file;  // below the assets folder
        std::string text;
        std::string says;
        std::string mentions;
    };
    // Both huge numbers fit a signed 32-bit integer, 2147483647 being its largest value, so the
    // range check has to refuse them rather than the number parsing.
    const Case cases[] = {
        {"GlobalParms/GlobalParms.json", "{\"intParmAssets\": [",
         "the built-in parameter file: ", "not JSON"},
        {"GlobalParms/GlobalParms.json",
         R"({"intParmAssets":[{"name":"a","listParms":[{"name":"randomFoodMaxCount","value":2000000000}]}]})",
         "the built-in parameter file: ",
         "\"intParmAssets[0].listParms[0].value\" (randomFoodMaxCount) must lie from 0 to 100"},
        {"Config/Char Config.json",
         R"({"listParms":[{"name":"snake","bodyLength":2147483647,"price":0,"head":"h","body":"b",)"
         R"("bodySize":100,"bodyCol01":"#112233","bodyCol02":"#445566","egg":"e","sound":"s",)"
         R"("abilityType":"None","abilityValue":0}]})",
         "the character config: ", "\"listParms[0].bodyLength\" must lie from 0 to 1000"},
        {"Levels/Level1_1.json", "{\"width\": 5}", "--level 1: ", "\"height\" is missing"},
    };
    for (const Case& c : cases) {
        TempDir data;
        // The assets folder of the game with one file replaced, as a broken install would have it.
        const std::filesystem::path assets = data / "assets";
        // The copy must come before the replacement: without an overwrite option it throws on a
        // file that already exists.
        std::filesystem::copy(SNAKE_SOURCE_ASSETS_DIR, assets, std::filesystem::copy_options::recursive);
        data.Write("assets/" + c.file, c.text);
        GameRun r = testing_support::RunSnakegame({"--headless", "--assets", assets.string(), "--level", "1",
                                                   "--frames", "30", "--report", "--data-dir",
                                                   (data / "profile").string()});
        EXPECT_EQ(r.exitCode, 2) << c.file << ": " << r.err;
        EXPECT_NE(r.err.find("snakegame: " + c.says), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(c.file), std::string::npos) << "the error names the file: " << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("Don't find"), std::string::npos) << "no game of missing values: " << r.err;
        EXPECT_TRUE(r.report.is_null()) << r.out;
    }
}

TEST(CommandLineErrorsTest, ALevelOfTheTableWhoseFileIsMissingOrBrokenStopsTheRunBeforeItStarts) {
    // A copy of the game's assets in which one level of the table is gone and another is broken.
    TempDir assets;
    std::filesystem::copy(SNAKE_SOURCE_ASSETS_DIR, assets.path(), std::filesystem::copy_options::recursive);
    // These are the files behind levels 6 and 7 of the table, so the two cases below depend on
    // that numbering; if the table is reordered, change them together.
    std::filesystem::remove(assets / "Levels/heart.json");
    assets.Write("Levels/cup.json", "{\"width\": \"nine\"}");
    struct Case {
        const char* level;
        const char* message;
    };
    const Case cases[] = {
        {"6", "snakegame: --level 6: level Levels/heart: "},
        {"7", "field \"width\" must be an integer"},
    };
    for (const Case& c : cases) {
        TempDir data;
        GameRun r = testing_support::RunSnakegame({"--headless", "--assets", assets.path().string(),
                                                   "--data-dir", data.path().string(), "--level", c.level,
                                                   "--frames", "10", "--report"});
        EXPECT_EQ(r.exitCode, 2) << c.level << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_TRUE(r.report.is_null()) << "no report for a run that did not start: " << r.out;
        EXPECT_FALSE(std::filesystem::exists(data / "prefs.json")) << "nothing was played, nothing is saved";
    }
}

TEST(CommandLineErrorsTest, AnUnknownLevelScreenStopsTheRunNamingTheChoices) {
    // The last value looks like an option itself; it must still be taken as the value of
    // --level-screen and refused, not switch reporting on.
    for (const char* bad : {"grid", "", "--report"}) {
        TempDir data;
        GameRun r = testing_support::RunSnakegame(
            {"--headless", "--frames", "3", "--data-dir", data.path().string(), "--level-screen", bad});
        EXPECT_EQ(r.exitCode, 2) << bad;
        EXPECT_NE(r.err.find("--level-screen"), std::string::npos) << r.err;
        EXPECT_FALSE(std::filesystem::exists(data / "prefs.json")) << "nothing started";
    }
}

#ifdef SNAKE_HAVE_SDL
TEST(CommandLineErrorsTest, AWindowWithNoDisplayToOpenItOnSaysSoAndExitsOne) {
    // The game run below sees no display at all, as on a machine without one.
    struct Unset {
        const char* name;
        std::optional<std::string> was;
    } vars[] = {{"DISPLAY", {}}, {"WAYLAND_DISPLAY", {}}, {"SDL_VIDEODRIVER", {}}};
    for (Unset& v : vars) {
        // The value is copied before unsetenv, because the pointer from getenv may not outlive the
        // change. A variable that was not set stays nullopt, which differs from one set to an
        // empty text.
        if (const char* value = std::getenv(v.name)) v.was = value;
        ::unsetenv(v.name);
    }
    TempDir data;
    GameRun r = testing_support::RunSnakegame({"--frames", "5", "--data-dir", data.path().string()});
    // The environment belongs to the whole test process and the game inherits it, so it is put
    // back right after the run, before any check. Variables that were unset stay unset.
    for (const Unset& v : vars)
        if (v.was) ::setenv(v.name, v.was->c_str(), 1);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("no display could be opened"), std::string::npos) << r.err;
}
#endif
