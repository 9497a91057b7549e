/*
 * Checks the first ten levels from two sides, both driven by the table kSolutions. One test loads
 * each level in-process through StaticResLevel and checks its size, its distinct cells and, for
 * the first four, which rule it introduces. The other plays the scripted route in the real binary
 * and expects a win with three stars. A change to a level's layout, its start length or the
 * snake's speed can therefore require a new script here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/GameRun.h"
#include "game/board/LevelInfo.h"
#include "game/data/StaticResLevel.h"
#include "support/TestWorld.h"

using testing_support::GameRun;
using testing_support::TempDir;

namespace {

// A played solution of each level of the first part. The runs have no random food and no items: each
// start length covers exactly the rams its route needs, so the levels are won with what they give alone
// (a player also has the food on the board), and the scripts do not depend on where anything random falls.
struct Solution {
    int id;
    const char* asset;
    // Only printed when a run fails; the game never reads it, so keep it in step with the script
    // by hand.
    const char* route;  // what the script does, cell by cell
    const char* script;
    int frames;
};

// Script frames follow from the route and the snake's pace. In level 1, W4 runs from frame 107 to
// 159, 52 frames or 13 a cell, and the N2 after it from 185 to 211, 26 frames. The closing E3 then
// needs about 39 more, to frame 250, within the 270 frames of the run.
const Solution kSolutions[] = {
    {1, "Level1_1", "N3 N E2 N2 N W4 S W N2 E3: three stars in view, a placed food on the way",
     "1:W 42:D 68:W 107:A 159:S 172:A 185:W 211:D", 270},
    {2, "Level1_3", "N3 N ram2 N N N W2 N E2: through the 2 in the wall",  //
     "1:W 105:A 131:W 144:D", 190},
    {3, "Level1_4", "N3 E2 N N W4 S S E2 N2 ram2 N N3: the star under the middle 2",
     "1:W 29:D 54:W 78:A 126:S 150:D 174:W", 290},
    {4, "27", "N W4 N4 E E ram2 E E N3 E4 S5 W S2 W ram3 N: out of the 2's pocket, then the door in the 7",
     "1:W 3:A 54:W 100:D 168:W 204:D 252:S 312:A 324:S 348:A 360:W", 430},
    {5, "egypt",
     "N2 E3 N N W5 S W N ram2 N N4 E3 ram3 S E N2 E3: round the base, the star on the top (swipes)",
     "1:SWIPE_U 29:SWIPE_R 67:SWIPE_U 91:SWIPE_L 146:SWIPE_D 157:SWIPE_L 168:SWIPE_U 261:SWIPE_R 297:SWIPE_D "
     "346:SWIPE_R 359:SWIPE_U 385:SWIPE_R",
     450},
    {6, "heart", "W4 N2 N4 ram2 E E E ram3 E E E ram2 E E N3 N W8: through the heart and its hidden star",
     "1:A 42:W 111:D 286:W 338:A", 470},
    {7, "cup", "W3 N N9 E ram3 S E S E N3 W3: the star in the rim, the star in the cup",
     "1:A 29:W 150:D 162:S 211:D 224:S 237:D 250:W 289:A", 350},
    {8, "Model 5", "N W4 N2 N E4 N ram5 N N E2 N E2 N3: up through the middle bar",
     "1:W 3:A 54:W 89:D 133:W 228:D 254:W 267:D 293:W", 360},
    {9, "cloud", "W3 N4 E6 N E N6 W8 S6 E5 N ram7 N: round the board, then the door in the cloud (swipes)",
     "1:SWIPE_L 42:SWIPE_U 91:SWIPE_R 157:SWIPE_U 168:SWIPE_R 179:SWIPE_U 245:SWIPE_L 333:SWIPE_D "
     "399:SWIPE_R "
     "454:SWIPE_U",
     590},
    {10, "earphone", "N2 W4 N N E4 N3 N3 ram6 N N E4: up between the ear cups and through the band",
     "1:W 16:A 66:W 89:D 133:W 294:D", 370},
};

class FirstPartLevelsTest : public testing_support::TestWorld {};

}  // namespace

TEST_F(FirstPartLevelsTest, EachLevelFitsAPortraitScreenAndLoadsByItsTableName) {
    for (const Solution& s : kSolutions) {
        ModelResLevel* row = StaticResLevel::GetModel(std::to_string(s.id));
        ASSERT_NE(row, nullptr) << s.id;
        EXPECT_EQ(row->res(), s.asset);
        auto level = row->LevelInfo();
        // An ASSERT, since the level is dereferenced below; a failure here also leaves the
        // remaining levels unchecked.
        ASSERT_NE(level, nullptr) << s.asset;
        EXPECT_GE(level->width, 7) << s.asset;
        EXPECT_LE(level->width, 9) << s.asset;
        EXPECT_GE(level->height, 9) << s.asset;
        EXPECT_LE(level->height, 13) << s.asset;
        // A set drops equal keys, so two of these five sharing a cell would bring the size down to
        // 4 or less.
        const std::set<std::string> cells = {level->star01.GetKey(), level->star02.GetKey(),
                                             level->star03.GetKey(), level->doorPos.GetKey(),
                                             level->charPos.GetKey()};
        EXPECT_EQ(cells.size(), 5u) << s.asset << ": stars, door and start on cells of their own";
        // The first four levels bring in one rule each: no brick, a brick, a star under one, the door under
        // one.
        std::set<std::string> brickCells;
        for (const auto& b : level->bricks)
            brickCells.insert(b.pos.GetKey());
        int hiddenStars = 0;
        for (const AxisPos& star : {level->star01, level->star02, level->star03})
            hiddenStars += static_cast<int>(brickCells.count(star.GetKey()));
        const bool hiddenDoor = brickCells.count(level->doorPos.GetKey()) > 0;
        // Entry n - 1 holds the condition for level n. With bricks, one star under a brick and the
        // door free, only the third entry is true, which is what level 3 must show. Level 4 asks
        // only for a door under a brick, whatever the stars do.
        const bool teaches[] = {brickCells.empty(), !brickCells.empty() && hiddenStars == 0 && !hiddenDoor,
                                hiddenStars == 1 && !hiddenDoor, hiddenDoor};
        if (s.id <= 4) {
            EXPECT_TRUE(teaches[s.id - 1]) << s.asset;
        }
    }
    EXPECT_EQ(Errors("level"), 0);
}

TEST_F(FirstPartLevelsTest, EachLevelIsWonWithThreeStars) {
    for (const Solution& s : kSolutions) {
        TempDir data;
        // Started with --level rather than a level file, so the run also goes through the level
        // table. The parameters without random spawns keep the route independent of where food
        // would fall.
        GameRun r = testing_support::RunSnakegame(
            {"--headless", "--level", std::to_string(s.id), "--seed", "11", "--params",
             testing_support::Fixture("params/no_random_spawns.json"), "--input", s.script, "--frames",
             std::to_string(s.frames), "--report", "--data-dir", data.path().string()});
        ASSERT_EQ(r.exitCode, 0) << s.asset << ": " << r.err;
        ASSERT_TRUE(r.report.is_object()) << s.asset << ": " << r.out;
        EXPECT_EQ(r.report["state"], "Success") << s.asset << " (" << s.route << "): " << r.report.dump();
        EXPECT_EQ(r.report["stars"], 3) << s.asset << ": " << r.report.dump();
        EXPECT_EQ(r.report["level"], std::to_string(s.id)) << s.asset;
        // A final length of 1 shows that the rams used up all the spare body. Level 1 is left out:
        // it has no bricks to ram, and its route picks up a placed food.
        if (s.id > 1) {
            EXPECT_EQ(r.report["bodyCount"], 1) << s.asset << ": the start length is just enough";
        }
    }
}
