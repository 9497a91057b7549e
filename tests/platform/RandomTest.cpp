/*
 * Checks that engine::Random is repeatable: what it hands out follows from the last seed or
 * restored state. The generator is shared by the whole program, so each test seeds it before
 * drawing. Two streams are covered, the game's through Range and the one behind Effects(), along
 * with what seeding, saving, restoring and ResetAll do to them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Random.h"
#include "support/TestWorld.h"

class RandomTest : public testing_support::TestWorld {};

TEST_F(RandomTest, TheSameSeedReplaysTheSameNumbers) {
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 50; ++i)
            v.push_back(engine::Random::Range(0, 1000));
        return v;
    };
    engine::Random::InitState(42);
    auto a = draw();
    engine::Random::InitState(42);
    EXPECT_EQ(draw(), a);
    engine::Random::InitState(43);
    EXPECT_NE(draw(), a);
}

TEST_F(RandomTest, RangesStayInsideTheirBounds) {
    engine::Random::InitState(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int v = engine::Random::Range(1, 3);
        // The integer form leaves out its upper bound, so Range(1, 3) gives 1 or 2; the float form
        // below may reach 8.
        ASSERT_TRUE(v == 1 || v == 2);
        sawLow |= v == 1;
        sawHigh |= v == 2;
        float f = engine::Random::Range(6.0f, 8.0f);
        ASSERT_GE(f, 6.0f);
        ASSERT_LE(f, 8.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(engine::Random::Range(5, 5), 5) << "an empty range gives its lower bound";
}

TEST_F(RandomTest, EffectsDrawFromAStreamOfTheirOwnThatTheSeedReplaysAndAResetRestarts) {
    auto effects = [] {
        std::vector<float> v;
        for (int i = 0; i < 20; ++i)
            v.push_back(engine::Random::Effects().value());
        return v;
    };
    engine::Random::InitState(9);
    const int game = engine::Random::Range(0, 1000000);
    engine::Random::InitState(9);
    // Twenty effect draws now sit between the seeding and the game's draw, which must still give
    // the number it gave without them.
    const auto drawn = effects();
    EXPECT_EQ(engine::Random::Range(0, 1000000), game) << "effects never move the game's stream";
    engine::Random::InitState(9);
    EXPECT_EQ(effects(), drawn) << "a seeded run shows the same effects";
    engine::Random::InitState(10);
    EXPECT_NE(effects(), drawn);

    // A reset must leave the effects' stream where InitState(0) puts it, whatever seed and draws
    // came before.
    engine::Random::InitState(0);
    const auto fresh = effects();
    engine::Random::InitState(9);
    effects();
    engine::ResetAll();
    EXPECT_EQ(effects(), fresh) << "the reset point starts the effects' stream afresh";
}

TEST_F(RandomTest, BothStreamsGoOnFromWhereTheyStoodAfterAStretchOnAnotherSeed) {
    engine::Random::InitState(5);
    engine::Random::Range(0, 100);
    // Saved one draw after seeding, so a restore has to bring back the position in the stream and
    // not just the seed.
    const engine::Random::State kept = engine::Random::GetState();
    const int game = engine::Random::Range(0, 1000000);
    const float effect = engine::Random::Effects().value();

    engine::Random::SetState(kept);
    engine::Random::InitState(77);  // a stretch of play on another seed
    for (int i = 0; i < 30; ++i) {
        engine::Random::Range(0, 100);
        engine::Random::Effects().value();
    }
    engine::Random::SetState(kept);
    EXPECT_EQ(engine::Random::Range(0, 1000000), game);
    EXPECT_EQ(engine::Random::Effects().value(), effect);
    EXPECT_EQ(engine::Random::seed(), 5u);
}
