/*
 * Checks when a level is read from its file and when the level already in memory is used again.
 * Boards are written as rows of text and played through the flow. The tests compare shared
 * pointers, so a match means the same parsed object and not merely equal content.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/board/Brick.h"
#include "game/board/LevelInfo.h"
#include "game/board/MapManager.h"
#include "game/data/StaticResLevel.h"
#include "game/flow/FlowManager.h"
#include "game/snake/SnakeHead.h"
#include "platform/Assets.h"
#include "support/GameWorld.h"

using testing_support::LevelFromRows;

namespace {

// The 4 stands two cells from H in the same column, so one press of W takes the snake straight
// into it.
const std::vector<std::string> kThreeBricks = {
    "....D",  //
    ".2.3.",  //
    "..4..",  //
    ".....",  //
    "..H..",  //
};

class LevelReadOnceTest : public testing_support::GameWorld {
  protected:
    // Gives 0 once the brick is gone, so a broken brick also counts as below 4, and only a rebuilt
    // board can bring the 4 back.
    int FourAbove() {
        Brick* b = map().GetBrick({2, 2});
        return b ? b->count : 0;
    }
};

}  // namespace

TEST_F(LevelReadOnceTest, ARestartRebuildsTheBoardFromTheLevelAlreadyRead) {
    PlayLevel(LevelFromRows(kThreeBricks, 2));
    auto level = flow().curLevelInfo();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(map().levelInfo(), level) << "the board is built from the flow's level";
    // The snake rams the 4 ahead of it.
    Press('W');
    ASSERT_LT(RunUntil([this] { return FourAbove() < 4; }, 120), 120);
    // The file goes away: a restart must not need it.
    const std::string row = StaticResLevel::GetModel("1")->AssetPath();
    std::filesystem::remove(*engine::Assets::Resolve(row));
    flow().ReStart();
    EXPECT_LT(RunUntil([this] { return FourAbove() == 4; }, 600), 600)
        << "the board transition rebuilt the board";
    EXPECT_EQ(Errors("no asset"), 0);
    EXPECT_EQ(map().levelInfo(), level);
    EXPECT_EQ(map().dictBrick.size(), 3u);
    EXPECT_EQ(flow().curLevelInfo(), level);
}

TEST_F(LevelReadOnceTest, ALevelHandedToTheFlowIsPlayedInsteadOfTheRowsFile) {
    // The row's file holds one level; the caller read another and hands it over.
    PlayLevel(LevelFromRows({"D..", "...", ".H."}, 1));
    std::string error;
    auto handed =
        std::make_shared<const LevelInfo>(*LevelInfo::Parse(LevelFromRows(kThreeBricks, 2), "handed", error));
    flow().PlayLevel(1, handed);
    EXPECT_EQ(flow().curLevelInfo(), handed);
    EXPECT_EQ(map().levelInfo(), handed);
    // The brick count tells the two levels apart: the handed one has three, the one in the row's
    // file has none.
    EXPECT_EQ(map().dictBrick.size(), 3u);
    // Starting the level anew reads the row's file again.
    flow().PlayLevel(1);
    // The test still holds the handed level, so a newly read one cannot sit at the same address
    // and the comparison is sound.
    EXPECT_NE(flow().curLevelInfo(), handed);
    EXPECT_EQ(map().dictBrick.size(), 0u);
}
