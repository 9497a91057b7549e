/*
 * Plays small levels through real key presses and frames to check the head: its glide and logical
 * steps, its pace, the queue of turns, the wait when blocked, biting itself, ramming bricks and
 * the item counters. A frame counter runs through each cell. Counter 0 is the boundary, where a
 * queued turn is applied, and soon after comes the logical step, where curAxisPos changes and
 * collisions are decided; the picture glides on until the counter reaches maxFrame. Level rows are
 * written top first, while cell (0, 0) is at the bottom left, and the number after the rows is how
 * many segments the snake has to grow.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/board/Brick.h"
#include "game/board/Effects.h"
#include "game/board/FoodRandom.h"
#include "game/board/MapManager.h"
#include "game/board/ParamsText.h"
#include "game/flow/FlowManager.h"
#include "game/player/PlayerData.h"
#include "game/snake/SnakeBody.h"
#include "game/snake/SnakeCtrl.h"
#include "game/snake/SnakeHead.h"
#include "game/snake/SnakePath.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "support/GameWorld.h"

using testing_support::LevelFromRows;

namespace {

// No random food and no items, so that nothing but the test's own level makes the snake grow.
class SnakeHeadTest : public testing_support::GameWorld {
  protected:
    // Params() is virtual and is called here, not in a constructor, so a derived fixture's
    // settings are the ones in force when the world is set up.
    void SetUp() override {
        UseParams(Params());
        GameWorld::SetUp();
    }
    virtual std::string Params() {
        return testing_support::ParamsWith(
            {{"randomFoodCount", 0}, {"ItemCount", 0}, {"extraItemCount", 1000000}});
    }

    // Runs frames until the head has entered `cell` (at most `limit` frames); false when it did not.
    bool RunTo(AxisPos cell, int limit = 200) {
        // RunUntil() also ends when the limit is used up, so the cell is compared once more to
        // tell arrival from giving up.
        RunUntil([&] { return head().curAxisPos == cell; }, limit);
        return head().curAxisPos == cell;
    }
    // The logical cells from the first segment to the tail, without the head's own. They change on
    // the logical step, ahead of the pictures.
    std::vector<AxisPos> BodyCells() {
        std::vector<AxisPos> out;
        for (SnakeBody* b = head().bodyBegin; b; b = b->next())
            out.push_back(b->curAxisPos);
        return out;
    }
    // The place of the picture, 128 units to a cell. It lags behind or runs ahead of curAxisPos
    // within a cell, so the two are checked separately.
    engine::Vec3 HeadPos() { return head().gameObject().localPosition(); }
};

// A cell of 10 frames with the logical step on frame 2.
class SnakeStepTest : public SnakeHeadTest {
  protected:
    // Replaces the whole list of the base fixture, so the settings that keep food and items away
    // are repeated here.
    std::string Params() override {
        return testing_support::ParamsWith({{"randomFoodCount", 0},
                                            {"ItemCount", 0},
                                            {"extraItemCount", 1000000},
                                            {"charMaxFrame", 10},
                                            {"charMinFrame", 6},
                                            {"charCheckFrame", 2}});
    }
};

}  // namespace

TEST_F(SnakeStepTest, ACellStepGlidesInTenEqualStepsWithTheLogicalStepOnTheCheckFrame) {
    // The head's row is the third of six from the top, which makes it y = 3. The S to its right is
    // a star at (4, 3), there to show on which frame the head meets it.
    PlayLevel(LevelFromRows({"D.......", "........", "...HS...", "........", "........", "........"}, 0));
    ASSERT_EQ(head().curAxisPos, AxisPos(3, 3));
    EXPECT_EQ(head().maxFrame, 10);
    int cellEvents = 0;
    flow().eventOnMaxFrame.Add([&] { ++cellEvents; });

    // Press() runs one frame itself. The first step is 128 / 10 = 12.8, from 384 to 396.8.
    Press('D');  // frame 1
    EXPECT_FLOAT_EQ(HeadPos().x, 396.8f);
    EXPECT_EQ(head().curAxisPos, AxisPos(3, 3));
    Press('W');  // frame 2: the turn is queued for the next boundary
    EXPECT_EQ(head().curAxisPos, AxisPos(4, 3)) << "the logical cell changes on the check frame";
    EXPECT_EQ(flow().curStarCount(), 1) << "and the head meets what lies there";
    EXPECT_FLOAT_EQ(HeadPos().x, 409.6f);
    EXPECT_EQ(cellEvents, 0);
    for (int frame = 3; frame <= 10; ++frame) {
        Frames(1);
        // Each position is worked out from the start of the cell, so a single step of a different
        // length would show on its own frame.
        EXPECT_NEAR(HeadPos().x, 384.0f + 12.8f * frame, 1e-3f) << "frame " << frame;
        EXPECT_FLOAT_EQ(HeadPos().y, 384.0f);
        EXPECT_EQ(cellEvents, frame == 10 ? 1 : 0) << "the per-cell event comes on frame 10";
    }
    EXPECT_EQ(head().curDir, AxisDir::EAST);
    // The boundary frame adds no movement: x was already 512 on frame 10 and stays there. A cell
    // therefore takes eleven frames for its ten steps.
    Frames(1);  // counter 0: the boundary
    EXPECT_EQ(head().curFrame, 0);
    EXPECT_EQ(head().curDir, AxisDir::NORTH) << "the queued turn applies";
    EXPECT_TRUE(head().listNextDir.empty());
    EXPECT_FLOAT_EQ(HeadPos().x, 512.0f);
    EXPECT_FLOAT_EQ(HeadPos().y, 384.0f);
    EXPECT_FLOAT_EQ(head().imgIcon->gameObject().localRotation(), AxisPos::GetRotate(AxisDir::NORTH));
    Frames(1);
    EXPECT_FLOAT_EQ(HeadPos().y, 396.8f);
    EXPECT_EQ(cellEvents, 1);
}

TEST_F(SnakeHeadTest, ThePaceLosesAFramePerThreeSegmentsDownToTheMinimum) {
    // A free column long enough to grow past 20 segments without a turn. The star in the top row
    // is never reached within the test.
    std::vector<std::string> rows(30, "...");
    rows[0] = "D..";
    PlayLevel(LevelFromRows(rows, 24));
    Press('W');
    std::map<int, int> paceByBody;
    RunUntil(
        [&] {
            // Taken at the boundary, where the pace for the new cell is set. Later in the cell the
            // body may already have grown while maxFrame still belongs to the old length.
            if (head().curFrame == 0) paceByBody[head().bodyCount] = head().maxFrame;
            return head().bodyCount >= 21;
        },
        400);
    // The pace is 12 less one for each full three segments: 17 segments hold five threes and give
    // 7, and 18 hold six and give 6.
    const std::map<int, int> expected = {{1, 12}, {2, 12}, {3, 11}, {5, 11},
                                         {6, 10}, {17, 7}, {18, 6}, {20, 6}};
    for (const auto& [body, pace] : expected) {
        // Must come before the lookup, because operator[] would add a 0 for a length that was
        // never seen.
        ASSERT_TRUE(paceByBody.count(body)) << body;
        EXPECT_EQ(paceByBody[body], pace) << body << " segments";
    }
}

TEST_F(SnakeHeadTest, ANewSnakeWaitsForItsFirstTurnThenForTheStartOfACycleAndGrowsAStepAtATime) {
    // Chosen before the level starts, since the new snake gets its length then: two segments from
    // the level and one from the character make the 3 below.
    PlayerData::instance()->CurCharName("pig");  // one extra segment
    PlayLevel(LevelFromRows({"D..", "...", "...", "...", "...", "...", ".H."}, 2));
    EXPECT_EQ(head().bodyBegin, nullptr);
    EXPECT_EQ(head().extendCount, 3);
    int cellEvents = 0;
    flow().eventOnMaxFrame.Add([&] { ++cellEvents; });
    // The counter takes 13 frames to go round, from 1 to 12 and back to 0. Seventeen frames are
    // one round and four more, which gives one event and a counter of 4.
    Frames(17);
    EXPECT_EQ(cellEvents, 1) << "the counter and the per-cell event run before the snake starts";
    EXPECT_EQ(head().curFrame, 4);
    const engine::Vec3 start = HeadPos();

    Press('W');
    EXPECT_EQ(head().curDir, AxisDir::NORTH);
    EXPECT_TRUE(head().listNextDir.empty());
    EXPECT_FLOAT_EQ(head().imgIcon->gameObject().localRotation(), AxisPos::GetRotate(AxisDir::NORTH));
    // It stands where it is until the counter comes round to 1 (the boundary snaps it back onto its cell, so
    // only watching every frame of the wait shows a snake that set off at once).
    int movedWhileWaiting = 0;
    const int waited = RunUntil(
        [&] {
            if (head().curFrame == 1) return true;
            if (!(HeadPos() == start)) ++movedWhileWaiting;
            return false;
        },
        20);
    EXPECT_EQ(movedWhileWaiting, 0);
    EXPECT_EQ(waited, 9) << "from 5 the counter runs to 12, back to 0 and on to 1";
    EXPECT_EQ(HeadPos().y, start.y + 128.0f / 12.0f) << "the first move comes when the counter reaches 1";

    // The body is counted on every logical step. It gains one segment a step, 1, 2 and 3, and then
    // stays at 3 because nothing is left to grow.
    std::vector<int> bodyAtEachStep;
    AxisPos last = head().curAxisPos;
    RunUntil(
        [&] {
            if (!(head().curAxisPos == last)) {
                last = head().curAxisPos;
                bodyAtEachStep.push_back(head().bodyCount);
            }
            return bodyAtEachStep.size() == 5;
        },
        100);
    EXPECT_EQ(bodyAtEachStep, (std::vector<int>{1, 2, 3, 3, 3}));
    EXPECT_EQ(head().extendCount, 0);
}

TEST_F(SnakeHeadTest, TurnRequestsQueueChangesAndRefuseReversalsOnlyAgainstTheNewest) {
    PlayLevel(
        LevelFromRows({"D......", ".......", ".......", "...H...", ".......", ".......", "......."}, 0));
    Press('S');
    Press('W');  // the reverse of the first direction: refused
    EXPECT_EQ(head().curDir, AxisDir::SOUTH);
    EXPECT_TRUE(head().listNextDir.empty());

    Press('D');
    Press('D');  // the same again only clears the pending override
    EXPECT_EQ(head().listNextDir, std::vector<AxisDir>{AxisDir::EAST});
    Press('A');  // the reverse of the newest queued turn
    EXPECT_EQ(head().listNextDir, std::vector<AxisDir>{AxisDir::EAST});
    Press('W');  // the reverse of the current direction, after another turn: accepted
    // Only the newest entry counts for a reversal. North is opposite to the current south, but the
    // newest request is east, so north is accepted behind it.
    EXPECT_EQ(head().listNextDir, (std::vector<AxisDir>{AxisDir::EAST, AxisDir::NORTH}));
    EXPECT_EQ(SnakePath::self->curr.size(), 2u) << "a marker per queued turn";

    // A U-turn over two boundaries: south, then east, then north.
    std::vector<AxisPos> cells;
    AxisPos last = head().curAxisPos;
    // One queued turn is used at each boundary. The head is already in (3, 2) when recording
    // starts, so the first cell noted is (4, 2), after the turn east, and the rest lead north.
    RunUntil(
        [&] {
            if (!(head().curAxisPos == last)) cells.push_back(last = head().curAxisPos);
            return cells.size() == 4;
        },
        80);
    EXPECT_EQ(cells, (std::vector<AxisPos>{{4, 2}, {4, 3}, {4, 4}, {4, 5}}));
    EXPECT_TRUE(SnakePath::self->curr.empty());
}

TEST_F(SnakeHeadTest, AQueuedTurnsMarkerStandsWhereTheHeadGoesAfterTheTurn) {
    // The request is made at two different points of the cell, to show that the marker does not
    // depend on how far the head has come. The head first completes its step to (1, 1), turns
    // there and enters (2, 1).
    for (int pressAt : {1, 5}) {
        PlayLevel(LevelFromRows({"D....", ".....", ".....", ".....", ".H..."}, 0));
        Press('W');
        RunUntil([&] { return head().curFrame == pressAt; }, 30);
        Press('D');
        ASSERT_EQ(SnakePath::self->curr.size(), 1u);
        EXPECT_EQ(SnakePath::self->curr[0]->localPosition(), AxisPos(2, 1).GetPos())
            << "turn asked on counter " << pressAt;
        EXPECT_TRUE(RunTo({2, 1}, 40));
    }
}

TEST_F(SnakeHeadTest, ABlockedHeadWaitsThenDiesUnlessATurnIntoAFreeCellSavesIt) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        char toward;
        char turn;  // during the wait; 0 for none
        bool survives;
    };
    const Case cases[] = {
        {"a brick and no body", {"D...", ".1..", ".H..", "...."}, 'W', 0, false},
        {"the edge", {"D...", "....", "....", "H..."}, 'A', 0, false},
        {"a brick, then a turn into a free cell", {"D...", ".1..", ".H..", "...."}, 'W', 'D', true},
        {"the edge, then a turn into the edge", {"D...", "....", "....", "H..."}, 'A', 'S', false},
    };
    for (const Case& c : cases) {
        PlayLevel(LevelFromRows(c.rows, 0));
        // Cleared after the level has started and before the first move, so that the count of
        // "dead" sounds below belongs to this case alone.
        engine::Audio::ClearHistory();
        const AxisPos start = head().curAxisPos;
        Press(c.toward);
        Frames(1);
        ASSERT_TRUE(head().isEnterDead) << c.name;
        const int counter = head().curFrame;
        // Twenty frames are a third of a second, well inside the 0.8 s wait, so the snake is still
        // alive when the turn comes.
        Frames(20);
        // With the counter standing still no boundary can come, so a saving turn cannot wait in
        // the queue for one and has to act directly.
        EXPECT_EQ(head().curFrame, counter) << c.name << ": the counter stands still while blocked";
        EXPECT_EQ(head().curAxisPos, start) << c.name;
        if (c.turn) {
            Press(c.turn);
            Frames(1);
        }
        if (c.survives) {
            EXPECT_FALSE(head().isEnterDead) << c.name;
            // The only surviving case turns with D, so the cell to the east is the one expected.
            EXPECT_EQ(head().curAxisPos, start.GetNextPos(AxisDir::EAST))
                << c.name << ": the step goes at once";
            Frames(60);
            EXPECT_EQ(flow().curState, E_FlowState::Play) << c.name;
        } else {
            // 0.8 s: the snake dies on the 49th blocked frame.
            RunUntil([&] { return flow().curState != E_FlowState::Play; }, 60);
            EXPECT_EQ(flow().curState, E_FlowState::Failed) << c.name;
            // The wait ends on the first frame that passes 0.8 s. At 60 frames a second that is 49
            // / 60, about 0.817, and the upper bound of 0.825 leaves no room for a further frame.
            EXPECT_GT(head().deadWaitTime, 0.8f) << c.name;
            EXPECT_LT(head().deadWaitTime, 0.8f + 1.5f / 60.0f) << c.name;
            EXPECT_EQ(std::count(engine::Audio::history().begin(), engine::Audio::history().end(), "dead"),
                      1);
            EXPECT_TRUE(ctrl().ef_Dead->activeSelf());
        }
        // The levels that use the edge have no brick here, so the pointer is null and the check is
        // left out.
        if (Brick* b = map().GetBrick({1, 2})) {
            EXPECT_EQ(b->count, 1) << c.name << ": a blocked head does no harm";
        }
    }
}

TEST_F(SnakeHeadTest, RequestsThatDoNotFreeABlockedHeadLeaveTheBodyBehindItWhenItEscapes) {
    // East along the bottom row into the right edge with three segments, then requests the same way into the
    // edge before the escape north: however many, the body still follows the head. (A request south would
    // make north a reversal.)
    const std::vector<std::vector<char>> waits = {{}, {'D'}, {'D', 'D'}, {'D', 'D', 'D', 'D'}};
    for (const auto& requests : waits) {
        const std::string name =
            "requests before the escape: " + std::string(requests.begin(), requests.end());
        PlayLevel(LevelFromRows({"D...", "....", "....", "....", "H..."}, 3));
        Press('D');
        ASSERT_TRUE(RunTo({3, 0})) << name;
        RunUntil([&] { return head().isEnterDead; }, 20);
        ASSERT_TRUE(head().isEnterDead) << name;
        // At the moment of blocking, the body lies directly behind the head, the first segment in
        // (2, 0). This is the position from which the escape must carry on.
        ASSERT_EQ(BodyCells(), (std::vector<AxisPos>{{2, 0}, {1, 0}, {0, 0}})) << name;
        for (char r : requests) {
            Press(r);
            // Each round is four frames with the one that Press() runs. Four rounds make 16, well
            // short of the 49 that would kill the snake.
            Frames(3);
            EXPECT_TRUE(head().isEnterDead) << name << ": " << r << " does not free the head";
        }
        Press('W');
        Frames(1);
        EXPECT_EQ(head().curAxisPos, AxisPos(3, 1)) << name;
        // Every segment has moved up by exactly one, the first into the cell the head has just
        // left. A body pushed on by the refused requests would be out of line here.
        EXPECT_EQ(BodyCells(), (std::vector<AxisPos>{{3, 0}, {2, 0}, {1, 0}})) << name;
        ASSERT_TRUE(RunTo({3, 2})) << name;
        EXPECT_EQ(BodyCells(), (std::vector<AxisPos>{{3, 1}, {3, 0}, {2, 0}})) << name;
        EXPECT_EQ(flow().curState, E_FlowState::Play) << name;
    }
}

TEST_F(SnakeHeadTest, ATurnIntoTheOwnBodyDoesNotSaveABlockedHead) {
    // North up the left column, then east, north and west: the head faces the left edge at (0, 3) with its
    // own body below it at (0, 2).
    for (char turn : {'S', 'W'}) {
        // The number 3 matters: when the head reaches (0, 3) the body fills (1, 3), (1, 2) and (0,
        // 2), so the tail lies right below the head.
        PlayLevel(LevelFromRows({"D...", "....", "....", "....", "....", "H..."}, 3));
        Press('W');
        ASSERT_TRUE(RunTo({0, 2}));
        // The three turns are queued in a row and used one at each boundary: east to (1, 2), north
        // to (1, 3), west to (0, 3).
        Press('D');
        Press('W');
        Press('A');
        ASSERT_TRUE(RunTo({0, 3}));
        RunUntil([&] { return head().isEnterDead; }, 20);
        ASSERT_TRUE(head().isEnterDead) << "the left edge";
        ASSERT_EQ(BodyCells(), (std::vector<AxisPos>{{1, 3}, {1, 2}, {0, 2}}));
        Press(turn);
        Frames(1);
        if (turn == 'S') {
            EXPECT_TRUE(head().isEnterDead) << "south is the body's third segment";
            // South is no reversal of west, so it is the occupied cell that refuses it. The
            // direction must stay as it was, and the wait goes on until the snake dies.
            EXPECT_EQ(head().curDir, AxisDir::WEST);
            RunUntil([&] { return flow().curState != E_FlowState::Play; }, 60);
            EXPECT_EQ(flow().curState, E_FlowState::Failed);
        } else {
            EXPECT_EQ(head().curAxisPos, AxisPos(0, 4)) << "north is free";
            EXPECT_EQ(flow().curState, E_FlowState::Play);
        }
    }
}

TEST_F(SnakeHeadTest, TurningIntoTheThirdSegmentBitesTheFourthAtOnce) {
    // Up to (0, 3), then east, south and west into the third segment's cell.
    PlayLevel(LevelFromRows({"D...", "....", "....", "....", "H..."}, 5));
    Press('W');
    ASSERT_TRUE(RunTo({0, 3}));
    Press('D');
    Press('S');
    Press('A');
    ASSERT_TRUE(RunTo({1, 2}));
    ASSERT_EQ(head().bodyCount, 5);
    RunUntil([&] { return flow().curState != E_FlowState::Play; }, 20);
    EXPECT_EQ(flow().curState, E_FlowState::Failed);
    // The head does enter the cell. As it does, the body moves up, the third segment goes to (0,
    // 3) and the fourth comes into (0, 2), which makes it a bite and not a blocked step.
    EXPECT_EQ(head().curAxisPos, AxisPos(0, 2));
    EXPECT_FALSE(head().isEnterDead) << "no wait";
    EXPECT_EQ(Infos("撞到了自身"), 1);
    // The death effect stands between the last two cells, at the centre of that place.
    const engine::Vec3 fx = ctrl().ef_Dead->localPosition();
    // The two cells begin at x = 0 and x = 128, whose middle is 64, and half a cell more gives the
    // centre at 128. In y both are in row 2, so it is 256 + 64 = 320.
    EXPECT_FLOAT_EQ(fx.x, 64.0f + 64.0f);
    EXPECT_FLOAT_EQ(fx.y, 256.0f + 64.0f);
}

TEST_F(SnakeHeadTest, TheTailsCellIsBlockedFromFourSegmentsOnAndFreeBelow) {
    struct Case {
        int segments;
        bool blocked;
    };
    // Three segments circle a 2 x 2 square into the cell the tail leaves; five in a 2 x 3 ring are blocked by
    // it.
    const Case cases[] = {{3, false}, {5, true}};
    // In both cases the head comes round to (1, 0) with the tail in (0, 0). The longer snake needs
    // a ring one row higher to bring its tail there.
    for (const Case& c : cases) {
        const std::vector<std::string> rows = c.segments == 3
                                                  ? std::vector<std::string>{"SSSD", "....", "H..."}
                                                  : std::vector<std::string>{"SSSD", "....", "....", "H..."};
        PlayLevel(LevelFromRows(rows, c.segments));
        Press('W');
        ASSERT_TRUE(RunTo(c.segments == 3 ? AxisPos(0, 1) : AxisPos(0, 2)));
        Press('D');
        Press('S');
        ASSERT_TRUE(RunTo({1, 0}));
        ASSERT_EQ(head().bodyCount, c.segments);
        // West, into the start cell, which the tail holds at this moment.
        Press('A');
        // With the frame of Press() this is 14 frames, a little over one round of the counter at
        // these lengths. That covers the next logical step but not a second one, and a blocked
        // snake is still waiting.
        Frames(13);
        if (c.blocked) {
            EXPECT_TRUE(head().isEnterDead);
            EXPECT_EQ(head().curAxisPos, AxisPos(1, 0));
        } else {
            // The tail moves out in the same step in which the head moves in, so three segments
            // can circle the square without harm.
            EXPECT_EQ(head().curAxisPos, AxisPos(0, 0)) << "into the cell the tail has just left";
            EXPECT_FALSE(head().isEnterDead);
        }
    }
}

TEST_F(SnakeHeadTest, RammingWithBodyCostsTheFirstSegmentAndTurnsBackTowardTheBrick) {
    PlayLevel(LevelFromRows({"D....", ".....", ".9...", ".....", "H...."}, 2));
    Press('D');
    ASSERT_TRUE(RunTo({1, 0}));
    Press('W');
    ASSERT_TRUE(RunTo({1, 1}));
    // Grown: head (1, 1), body (1, 0), (0, 0). The next step rams (1, 2).
    ASSERT_EQ(head().bodyCount, 2);
    ASSERT_EQ(head().extendCount, 0);
    // Both are noted before the hit, because bodyBegin passes to the second segment once the first
    // is gone.
    SnakeBody* first = head().bodyBegin;
    SnakeBody* second = first->next();
    const size_t pooled = ctrl().poolBody.size();
    Brick* brick = map().GetBrick({1, 2});
    RunUntil([&] { return brick->count < 9; }, 20);
    EXPECT_EQ(brick->count, 8);
    // The head pays with a segment instead of moving. The second segment takes the lost one's
    // place at (1, 0), so there is no gap behind the head.
    EXPECT_EQ(head().curAxisPos, AxisPos(1, 1)) << "the head keeps its cell";
    EXPECT_EQ(head().bodyCount, 1);
    EXPECT_EQ(head().bodyBegin, second);
    EXPECT_EQ(head().bodyEnd, second);
    EXPECT_EQ(second->curAxisPos, AxisPos(1, 0));
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(first->gameObject().name(), "BodyPool");
    // The lost segment goes to the back of the pool, ready to be reused, and is not destroyed.
    ASSERT_EQ(ctrl().poolBody.size(), pooled + 1);
    EXPECT_EQ(ctrl().poolBody.back(), first);
    const auto puffs = testing_support::ShowingEffects("Path");
    ASSERT_EQ(puffs.size(), 1u);
    // The puff shows where the head meets the brick: column 1's middle, on the line between rows 1 and 2.
    const engine::Vec3 contact = head().gameObject().parent()->TransformPoint({128 + 64, 2 * 128, 0});
    EXPECT_NEAR(puffs[0]->position().x, contact.x, 0.5f);
    EXPECT_NEAR(puffs[0]->position().y, contact.y, 0.5f);
    EXPECT_EQ(head().curDir, AxisDir::NORTH);

    // Rammed right after a turn, the head takes the first segment's direction and is sent back north.
    PlayLevel(LevelFromRows({"D....", ".....", ".....", ".9...", "H...."}, 3));
    Press('D');
    ASSERT_TRUE(RunTo({1, 0}));
    Press('W');
    brick = map().GetBrick({1, 1});
    RunUntil([&] { return brick->count < 9; }, 30);
    EXPECT_EQ(head().curAxisPos, AxisPos(1, 0));
    EXPECT_EQ(head().curDir, AxisDir::EAST);
    // tmpDir holds the direction of the brick while curDir is east. At the next boundary it sends
    // the head north again, and the second hit takes the brick from 8 to 7.
    EXPECT_EQ(head().tmpDir, AxisDir::NORTH);
    RunUntil([&] { return brick->count < 8; }, 30);
    EXPECT_EQ(brick->count, 7) << "the head rams again at the next boundary";
    Press('D');
    EXPECT_EQ(head().tmpDir, AxisDir::NONE) << "an accepted request clears the override";
}

TEST_F(SnakeHeadTest, FoodGrowsTheSnakeByOnePlusTheMultiplier) {
    PlayLevel(LevelFromRows({"D..", "...", "...", ".H."}, 0));
    // The multiplier comes on top of the food's own segment: 1 + 2 = 3, both in the growth and in
    // the "+3" shown.
    head().AddFoodEffect(2);
    FoodRandom* food = map().DrawRandomFood();
    ASSERT_NE(food, nullptr);
    // Texts already on show are put away first, so that the list read below holds only what the
    // food brings up.
    testing_support::HideEffects("Text_emerge");
    food->OnPlayerCollion();
    EXPECT_EQ(head().extendCount, 3);
    EXPECT_EQ(testing_support::ShowingTexts("Text_emerge"), std::vector<std::string>{"+3"});
    EXPECT_EQ(map().waitCreateRandeFood, 1);
}

TEST_F(SnakeHeadTest, TheItemCountersStopAtNinetyNine) {
    PlayLevel(LevelFromRows({"D.......", "........", "........", "...H...."}, 0));
    head().AddFoodEffect(150);
    EXPECT_EQ(head().multipleFoodEffect, 99);
    // Two calls are needed here because each alone stays under the limit: 50 and 50 would be 100,
    // and the sum is held at 99.
    head().AddExtraAtk(50);
    head().AddExtraAtk(50);
    EXPECT_EQ(head().extraAtk, 99);

    // Starts two below the limit. Of the 5 asked for only 2 still fit, and the number of foods
    // placed must match those 2 and not the 5.
    head().extraLimitCount = 97;
    const int before = map().RandomFoodsOnBoard();
    head().AddItemLimitCount(5);
    EXPECT_EQ(head().extraLimitCount, 99);
    EXPECT_EQ(map().RandomFoodsOnBoard(), before + 2) << "two foods granted, then none";

    // A new snake clears them.
    PlayLevel(LevelFromRows({"D.......", "........", "........", "...H...."}, 0));
    EXPECT_EQ(head().multipleFoodEffect, 0);
    EXPECT_EQ(head().extraLimitCount, 0);
    EXPECT_EQ(head().extraAtk, 0);
}

TEST_F(SnakeHeadTest, ANewSnakeAfterADeathByWaitingIsNotBlockedAndWaitsTheWholeTimeAgain) {
    const std::string level = LevelFromRows({"D...", "....", "....", "H..."}, 0);
    PlayLevel(level);
    // The first snake dies of the full wait, which leaves the blocked state and a used-up timer
    // behind for the next one to clear.
    Press('A');  // into the left edge
    RunUntil([&] { return flow().curState == E_FlowState::Failed; }, 80);
    ASSERT_EQ(flow().curState, E_FlowState::Failed);

    PlayLevel(level);
    EXPECT_FALSE(head().isEnterDead);
    EXPECT_EQ(head().deadWaitTime, 0.0f);
    Press('A');  // the first request, blocked again
    EXPECT_EQ(head().curDir, AxisDir::WEST);
    // Were the blocked state still set, this request would be treated as an attempt to escape and
    // not as the start of a new snake.
    EXPECT_EQ(head().curFrame, 1) << "the first request is an ordinary start, not an escape";
    const int frames = RunUntil([&] { return flow().curState != E_FlowState::Play; }, 80);
    EXPECT_EQ(flow().curState, E_FlowState::Failed);
    // Time carried over from the first death would end the wait after a few frames. At 60 frames a
    // second, 0.8 s is 48 frames, so fewer would mean a shortened wait.
    EXPECT_GE(frames, 48) << "the whole wait again";
}
