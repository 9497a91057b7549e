#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/GameRun.h"
#include "board/LevelInfo.h"
#include "data/StaticResLevel.h"
#include "support/TestWorld.h"

using testing_support::GameRun;
using testing_support::TempDir;

namespace {

// A played solution of each level of the first part, with random food on as in the game. Each start
// length covers exactly the rams the route needs, so the routes win without eating anything; the food
// eaten on the way only makes the snake longer and faster.
struct Solution {
    int id;
    const char* asset;
    const char* route;  // what the script does, cell by cell
    const char* script;
    int frames;
};

const Solution kSolutions[] = {
    {1, "Level1_1", "N3 N E2 N2 N W4 S W N2 E3: three stars in view, the food on the way",
     "1:W 42:D 68:W 107:A 157:S 169:A 181:W 205:D", 260},
    {2, "Level1_3", "N3 N ram2 N N N W2 N E2: through the 2 in the wall",  //
     "1:W 105:A 131:W 144:D", 190},
    {3, "Level1_4", "N3 E2 N N W4 S S E2 N2 ram2 N N3: the star under the middle 2",
     "1:W 29:D 54:W 78:A 126:S 150:D 174:W", 290},
    {4, "27", "N W4 N4 E E ram2 E E N3 E4 S5 W S2 W ram3 N: out of the 2's pocket, then the door in the 7",
     "1:W 3:A 54:W 100:D 167:W 203:D 251:S 311:A 323:S 347:A 359:W", 430},
    {5, "egypt",
     "N2 E3 N N W5 S W N ram2 N N4 E3 ram3 S E N2 E3: round the base, the star on the top (swipes)",
     "1:SWIPE_U 29:SWIPE_R 67:SWIPE_U 91:SWIPE_L 146:SWIPE_D 157:SWIPE_L 168:SWIPE_U 258:SWIPE_R 291:SWIPE_D "
     "337:SWIPE_R 349:SWIPE_U 373:SWIPE_R",
     430},
    {6, "heart", "W4 N2 N4 ram2 E E E ram3 E E E ram2 E E N3 N W8: through the heart and its hidden star",
     "1:A 42:W 111:D 282:W 334:A", 460},
    {7, "cup", "W3 N N9 E ram3 S E S E N3 W3: the star in the rim, the star in the cup",
     "1:A 29:W 144:D 155:S 200:D 212:S 224:D 236:W 272:A", 330},
    {8, "Model 5", "N W4 N2 N E4 N ram5 N N E2 N E2 N3: up through the middle bar",
     "1:W 3:A 54:W 89:D 133:W 226:D 252:W 265:D 291:W", 350},
    {9, "cloud", "W3 N4 E6 N E N6 W8 S6 E5 N ram7 N: round the board, then the door in the cloud (swipes)",
     "1:SWIPE_L 42:SWIPE_U 91:SWIPE_R 157:SWIPE_U 168:SWIPE_R 179:SWIPE_U 239:SWIPE_L 319:SWIPE_D "
     "379:SWIPE_R "
     "429:SWIPE_U",
     550},
    {10, "earphone", "N2 W4 N N E4 N3 N3 ram6 N N E4: up between the ear cups and through the band",
     "1:W 16:A 66:W 89:D 131:W 278:D", 350},
};

class FirstPartLevelsTest : public testing_support::TestWorld {};

}  // namespace

TEST_F(FirstPartLevelsTest, EachLevelFitsAPortraitScreenAndLoadsByItsTableName) {
    for (const Solution& s : kSolutions) {
        ModelResLevel* row = StaticResLevel::GetModel(std::to_string(s.id));
        ASSERT_NE(row, nullptr) << s.id;
        EXPECT_EQ(row->res(), s.asset);
        auto level = row->LevelInfo();
        ASSERT_NE(level, nullptr) << s.asset;
        EXPECT_GE(level->width, 7) << s.asset;
        EXPECT_LE(level->width, 9) << s.asset;
        EXPECT_GE(level->height, 9) << s.asset;
        EXPECT_LE(level->height, 13) << s.asset;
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
        GameRun r = testing_support::RunSnakegame(
            {"--headless", "--level", std::to_string(s.id), "--seed", "11", "--input", s.script, "--frames",
             std::to_string(s.frames), "--report", "--data-dir", data.path().string()});
        ASSERT_EQ(r.exitCode, 0) << s.asset << ": " << r.err;
        ASSERT_TRUE(r.report.is_object()) << s.asset << ": " << r.out;
        EXPECT_EQ(r.report["state"], "Success") << s.asset << " (" << s.route << "): " << r.report.dump();
        EXPECT_EQ(r.report["stars"], 3) << s.asset << ": " << r.report.dump();
        EXPECT_EQ(r.report["level"], std::to_string(s.id)) << s.asset;
    }
}
