/*
 * Checks the two halves of the hint: counting losses until a hint is free, and steering the snake
 * by a proof, which is a seed with turns tied to frames. A route runs through Request, BeginRoute,
 * one Steer per frame, Arrived and EndRoute. While it runs it has its own profile and random
 * stream, and the player's must come back unchanged at the end.
 */
#include "game/flow/HintRoute.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/player/PlayerData.h"
#include "platform/Random.h"
#include "support/TestWorld.h"

namespace {

class HintRouteTest : public testing_support::TestWorld {
  protected:
    // The turns cover both spacings: a gap from frame 1 to 4, and two turns on neighbouring
    // frames, 4 and 5.
    static LevelProof Proof() {
        LevelProof proof;
        proof.seed = 11;
        proof.frames = 40;
        proof.turns = {{1, AxisDir::NORTH}, {4, AxisDir::WEST}, {5, AxisDir::SOUTH}};
        return proof;
    }
};

}  // namespace

TEST_F(HintRouteTest, AHintIsFreeAfterThreeLossesOfTheLevelInARow) {
    struct Result {
        int level;
        bool won;
    };
    struct Case {
        const char* what;
        std::vector<Result> results;
        bool freeOn7;
    };
    const Case cases[] = {
        {"never played", {}, false},
        {"lost twice", {{7, false}, {7, false}}, false},
        {"lost three times", {{7, false}, {7, false}, {7, false}}, true},
        {"lost four times", {{7, false}, {7, false}, {7, false}, {7, false}}, true},
        {"won between", {{7, false}, {7, false}, {7, true}, {7, false}}, false},
        {"another level lost between", {{7, false}, {7, false}, {8, false}, {7, false}}, false},
        {"another level won after", {{7, false}, {7, false}, {7, false}, {9, true}}, false},
    };
    // The streak belongs to one level, and a win or a result of another level ends it. Losses on
    // 7, 7, 8 and 7 leave a streak of one for level 7, so the hint is not free.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::ResetAll();
        for (const Result& r : c.results)
            HintRoute::CountResult(r.level, r.won);
        EXPECT_EQ(HintRoute::IsFree(7), c.freeOn7);
        EXPECT_FALSE(HintRoute::IsFree(8));
    }
}

TEST_F(HintRouteTest, TheRouteSteersByItsKeysFrameByFrameOnItsSeedAndItsResultsCountForNothing) {
    engine::Random::InitState(5);
    // Peeks at the number the player's stream would give next and puts the state back, so the same
    // number can be expected once the route is over.
    const int runNext = [] {
        engine::Random::State s = engine::Random::GetState();
        const int n = engine::Random::Range(0, 1000000);
        engine::Random::SetState(s);
        return n;
    }();
    PlayerData::instance()->AddCoin(70);
    // Three losses earn the free hint beforehand. It must outlast the win counted during the
    // route, which would otherwise end the streak.
    for (int i = 0; i < 3; ++i)
        HintRoute::CountResult(12, false);

    HintRoute::Request(12, Proof());
    HintRoute::BeginRoute();
    ASSERT_TRUE(HintRoute::running());
    EXPECT_EQ(HintRoute::levelId(), 12);
    EXPECT_EQ(PlayerData::instance()->Coin(), 0) << "a fresh profile";
    engine::RandomStream seeded(11);
    EXPECT_EQ(engine::Random::Range(0, 1000000), seeded.Range(0, 1000000)) << "the proof's seed";

    std::vector<AxisDir> steered;
    // NextTurn is asked before Steer uses up the frame: ahead of frame 5 the last turn is still
    // waiting, ahead of frame 6 nothing is left.
    for (int frame = 1; frame <= 6; ++frame) {
        EXPECT_EQ(HintRoute::NextTurn() != nullptr, frame <= 5);
        steered.push_back(HintRoute::Steer());
    }
    EXPECT_EQ(steered, (std::vector<AxisDir>{AxisDir::NORTH, AxisDir::NONE, AxisDir::NONE, AxisDir::WEST,
                                             AxisDir::SOUTH, AxisDir::NONE}));
    EXPECT_EQ(HintRoute::framesRun(), 6);

    HintRoute::CountResult(12, true);  // the route's win is no win of the player's
    HintRoute::Arrived(3);
    EXPECT_TRUE(HintRoute::arrived());
    EXPECT_EQ(HintRoute::stars(), 3);
    HintRoute::EndRoute();
    EXPECT_FALSE(HintRoute::running());
    EXPECT_EQ(HintRoute::stars(), 0) << "no route on screen";
    EXPECT_EQ(HintRoute::Steer(), AxisDir::NONE) << "the player steers again";
    EXPECT_EQ(PlayerData::instance()->Coin(), 70);
    EXPECT_EQ(engine::Random::Range(0, 1000000), runNext) << "the run's own stream goes on";
    EXPECT_TRUE(HintRoute::IsFree(12));
}
