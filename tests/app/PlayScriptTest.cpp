#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameRun.h"
#include "game/player/PlayerData.h"
#include "platform/Preferences.h"
#include "support/TestWorld.h"

using testing_support::Fixture;
using testing_support::GameRun;
using testing_support::TempDir;

// Small levels played through the command line: each run starts its level before frame 1, an input token
// acts at the start of its frame (a swipe completes two frames later), and the state is read from the
// report on the last line. Unless a test is about food, the runs use a parameter file without random food
// or items, so that only the level decides what happens. With no body, a cell takes 13 frames: a first key on
// frame 1 makes the first step on frame 2, the next ones on frames 15, 28, ...
namespace {

const std::vector<std::string> kNoFood = {"--params", Fixture("params/no_random_spawns.json")};

class PlayScriptTest : public testing_support::TestWorld {
  protected:
    GameRun Play(const std::string& level, const std::string& script, int frames,
                 const std::vector<std::string>& extra = kNoFood) {
        GameRun run = testing_support::PlayScript(Fixture("levels/" + level), script, frames, data, 7, extra);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(run.report.is_object()) << run.out;
        EXPECT_EQ(run.report["frame"], frames);
        EXPECT_TRUE(run.report["startMs"].is_number() && run.report["startMs"] >= 0) << run.out;
        return run;
    }
    static std::vector<int> Head(const GameRun& r) {
        return {r.report["head"]["xPos"], r.report["head"]["yPos"]};
    }

    TempDir data;
};

using Cell = std::vector<int>;

}  // namespace

TEST_F(PlayScriptTest, RandomFoodInTheWayGrowsTheSnake) {
    // A corridor: every free cell but the start lies ahead, so at least two of the three foods are eaten.
    GameRun r = Play("corridor_food.json", "1:SWIPE_U", 110, {});
    EXPECT_EQ(r.report["state"], "Play");
    EXPECT_EQ(r.report["curDir"], "NORTH");
    EXPECT_GE(Head(r)[1], 7);
    EXPECT_GE(r.report["bodyCount"].get<int>() + r.report["extendCount"].get<int>(), 2);
    EXPECT_GE(r.report["foods"].get<int>(), 1) << "eaten foods are replaced";
}

TEST_F(PlayScriptTest, ALongSnakeIsFaster) {
    // 300 frames: 23 cells at 13 frames a cell; the snake of 12 segments gets down to 9 frames a cell.
    GameRun plain = Play("corridor_plain.json", "1:W", 300);
    GameRun grown = Play("corridor_long_snake.json", "1:W", 300);
    EXPECT_EQ(Head(plain), (Cell{0, 23}));
    EXPECT_EQ(plain.report["bodyCount"], 0);
    EXPECT_EQ(Head(grown), (Cell{0, 30}));
    EXPECT_EQ(grown.report["bodyCount"], 12);
    EXPECT_EQ(grown.report["extendCount"], 0);
}

TEST_F(PlayScriptTest, RammingWearsABrickDownASegmentAtATimeThenTheSnakeBreaksThrough) {
    // Five segments grow on the way up; the brick of 3 at (0, 6) is rammed on frames 65, 77 and 89.
    GameRun mid = Play("brick_in_the_way.json", "1:W", 70);
    EXPECT_EQ(Head(mid), (Cell{0, 5}));
    EXPECT_EQ(mid.report["bodyCount"], 4);
    EXPECT_EQ(mid.report["bricks"], 1);
    EXPECT_EQ(mid.report["brickLife"], 2);

    GameRun broken = Play("brick_in_the_way.json", "1:W", 95);
    EXPECT_EQ(Head(broken), (Cell{0, 5})) << "the head stays in front of the brick";
    EXPECT_EQ(broken.report["bodyCount"], 2);
    EXPECT_EQ(broken.report["bricks"], 0);
    EXPECT_EQ(broken.report["brickLife"], 0);
    EXPECT_EQ(broken.report["enterFever"], true) << "the last brick broke";

    GameRun through = Play("brick_in_the_way.json", "1:W", 105);
    EXPECT_EQ(Head(through), (Cell{0, 6}));
    EXPECT_EQ(through.report["collectCoin"], 1) << "the brick hid a coin";
    EXPECT_EQ(through.report["coins"], 1);
    EXPECT_EQ(through.report["state"], "Play");
}

TEST_F(PlayScriptTest, TheSnakeTakesTheStarsOnItsWay) {
    GameRun r = Play("brick_in_the_way.json", "1:W", 160);
    EXPECT_EQ(Head(r), (Cell{0, 10}));
    EXPECT_EQ(r.report["stars"], 3);
    EXPECT_EQ(r.report["state"], "Play");
}

TEST_F(PlayScriptTest, BlockedAtTheEdgeTheSnakeDiesAfterTheWait) {
    // The head reaches the top row on frame 54 and is blocked from frame 67; 0.8 s later it dies.
    GameRun waiting = Play("dead_end.json", "1:W", 114);
    EXPECT_EQ(waiting.report["state"], "Play");
    EXPECT_EQ(Head(waiting), (Cell{1, 5}));
    GameRun dead = Play("dead_end.json", "1:W", 115);
    EXPECT_EQ(dead.report["state"], "Failed");
    EXPECT_EQ(Head(dead), (Cell{1, 5}));
}

TEST_F(PlayScriptTest, ATurnDuringTheWaitSavesTheSnake) {
    // The swipe of frame 80 completes on frame 82; the head steps east on frame 84.
    GameRun r = Play("dead_end.json", "1:W 80:SWIPE_R", 84);
    EXPECT_EQ(Head(r), (Cell{2, 5}));
    EXPECT_EQ(r.report["curDir"], "EAST");
    GameRun later = Play("dead_end.json", "1:W 80:SWIPE_R", 130);
    EXPECT_EQ(later.report["state"], "Play") << "alive well after the first wait would have ended";
}

TEST_F(PlayScriptTest, TurningIntoTheOwnBodyKillsAtOnce) {
    // Up three cells, then east, south and west into the cell of the third segment, where the fourth
    // arrives in the same step.
    const std::string script = "1:W 29:D 42:S 54:A";
    GameRun before = Play("tight_turn.json", script, 64);
    EXPECT_EQ(before.report["state"], "Play");
    EXPECT_EQ(Head(before), (Cell{1, 2}));
    GameRun bitten = Play("tight_turn.json", script, 65);
    EXPECT_EQ(bitten.report["state"], "Failed") << "no wait";
    EXPECT_EQ(Head(bitten), (Cell{0, 2}));
    EXPECT_EQ(bitten.report["bodyCount"], 5);
}

TEST_F(PlayScriptTest, BreakingTheBrickOverTheDoorOpensTheWayOut) {
    // Three stars on the way up, then two rams on the brick of 2 that hides the door.
    GameRun closed = Play("door_in_a_brick.json", "1:SWIPE_U", 101);
    EXPECT_EQ(closed.report["bricks"], 1);
    EXPECT_EQ(closed.report["stars"], 3);
    GameRun open = Play("door_in_a_brick.json", "1:SWIPE_U", 102);
    EXPECT_EQ(open.report["bricks"], 0);
    EXPECT_EQ(open.report["state"], "Play") << "the door shows; the head has not gone through yet";
    EXPECT_EQ(open.report["enterFever"], true) << "it was the only brick";
    EXPECT_EQ(open.report["freeCells"].get<int>() + open.report["feverCoins"].get<int>(),
              closed.report["freeCells"].get<int>() + 1)
        << "the segment's cell is freed, not the door's (fever coins take free cells)";
    GameRun out = Play("door_in_a_brick.json", "1:SWIPE_U", 115);
    EXPECT_EQ(out.report["state"], "Success");
    EXPECT_EQ(Head(out), (Cell{1, 7}));
}

TEST_F(PlayScriptTest, AWinStoresTheBestStarsInTheProfile) {
    const std::string allStars = "1:SWIPE_U 68:SWIPE_R 120:SWIPE_D";
    GameRun won = Play("round_the_board.json", allStars, 200);
    EXPECT_EQ(won.report["state"], "Success");
    EXPECT_EQ(won.report["stars"], 3);
    EXPECT_EQ(won.report["level"], "1");
    EXPECT_EQ(Head(won), (Cell{4, 0}));

    // The same data folder: a straight run east to the door wins with no star, first as level 1, then as
    // level 3.
    GameRun again = Play("round_the_board.json", "1:SWIPE_R", 120);
    EXPECT_EQ(again.report["state"], "Success");
    EXPECT_EQ(again.report["stars"], 0);
    EXPECT_EQ(again.report["coins"], won.report["coins"]);
    std::vector<std::string> asLevel3 = kNoFood;
    asLevel3.insert(asLevel3.end(), {"--level", "3"});
    GameRun third = Play("round_the_board.json", "1:SWIPE_R", 120, asLevel3);
    EXPECT_EQ(third.report["level"], "3");

    engine::Preferences::Open(data.path());
    PlayerData* profile = PlayerData::instance();
    EXPECT_EQ(profile->GetLevelStar("1"), 3) << "the best result is kept";
    EXPECT_EQ(profile->GetLevelStar("3"), 0);
    EXPECT_EQ(profile->GetLevelStar("2"), -1);
}
