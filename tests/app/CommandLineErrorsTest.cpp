#include <gtest/gtest.h>

#include <filesystem>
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
        EXPECT_TRUE(r.report.is_null()) << "no report for a run that did not start: " << r.out;
    }
}

TEST(CommandLineErrorsTest, ABadInputTokenStopsTheRunNamingTheToken) {
    const char* bad[] = {"5:Q", "W", "0:S", "x:D", "3:SWIPE_X", "4:TAP:"};
    for (const char* token : bad) {
        TempDir data;
        GameRun r = testing_support::PlayScript(Fixture("levels/dead_end.json"), std::string("1:W ") + token,
                                                30, data);
        EXPECT_EQ(r.exitCode, 2) << token;
        EXPECT_NE(r.err.find("snakegame: --input: "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(std::string("\"") + token + "\""), std::string::npos) << r.err;
        EXPECT_TRUE(r.report.is_null()) << r.out;
    }
}

TEST(CommandLineErrorsTest, ALevelOfTheTableWhoseFileIsMissingOrBrokenStopsTheRunBeforeItStarts) {
    // A copy of the game's assets in which one level of the table is gone and another is broken.
    TempDir assets;
    std::filesystem::copy(SNAKE_SOURCE_ASSETS_DIR, assets.path(), std::filesystem::copy_options::recursive);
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
        GameRun r = testing_support::RunSnakegame({"--headless", "--assets", assets.path().string(), "--data-dir",
                                                   data.path().string(), "--level", c.level, "--frames", "10",
                                                   "--report"});
        EXPECT_EQ(r.exitCode, 2) << c.level << ": " << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_TRUE(r.report.is_null()) << "no report for a run that did not start: " << r.out;
        EXPECT_FALSE(std::filesystem::exists(data / "prefs.json")) << "nothing was played, nothing is saved";
    }
}
