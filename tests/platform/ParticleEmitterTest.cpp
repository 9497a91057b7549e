/*
 * Runs particle emitters in a test scene and counts the particles alive after a number of frames.
 * The tests cover a burst thrown out when the emitter is switched on, a steady stream that is
 * stopped while its particles still live, and the separation of effects from the random numbers of
 * the game.
 */
#include <gtest/gtest.h>

#include "framework/QxExtension.h"
#include "platform/ParticleEmitter.h"
#include "platform/Random.h"
#include "support/TestWorld.h"

class ParticleEmitterTest : public testing_support::TestWorld {};

TEST_F(ParticleEmitterTest, ABurstFliesOutAndIsGoneAfterItsLife) {
    auto* e = scene()
                  .Create("fx", nullptr,
                          [](engine::GameObject& go) {
                              auto* p = go.AddComponent<engine::ParticleEmitter>();
                              // Set inside the callback because the burst is expected before any
                              // frame has run.
                              p->burst = 12;
                              p->maxParticles = 12;
                              p->lifetime = 0.5f;
                              p->gravity = {};
                          })
                  ->GetComponent<engine::ParticleEmitter>();
    ASSERT_EQ(e->particles().size(), 12u) << "thrown out when switched on";
    Frames(10);
    for (const auto& p : e->particles())
        EXPECT_GT(p.position.Length(), 0.0f);
    // With the ten frames above this makes 40, about 0.67 s at 60 a second and so past the 0.5 s
    // life.
    Frames(30);
    EXPECT_TRUE(e->particles().empty());
}

TEST_F(ParticleEmitterTest, SwitchingEmissionOffLetsLiveParticlesFinish) {
    auto* e = scene().Create("fx")->AddComponent<engine::ParticleEmitter>();
    e->rate = 60.0f;
    e->lifetime = 1.0f;
    e->lifetimeRandom = 0.0f;
    // Half a second at 60 a second gives about 30 particles, none of them near its 1 s life yet.
    Frames(30);
    size_t alive = e->particles().size();
    ASSERT_GT(alive, 20u);
    QxTool::QxExtension::SetEmit(e, false);
    Frames(1);
    EXPECT_GE(e->particles().size(), alive - 1) << "no new ones, the old ones go on";
    Frames(60);
    EXPECT_TRUE(e->particles().empty());
}

TEST_F(ParticleEmitterTest, EffectsNeverChangeTheGamesRandomDraws) {
    engine::Random::InitState(5);
    int expected = engine::Random::Range(0, 1000000);
    engine::Random::InitState(5);
    auto* e = scene().Create("fx")->AddComponent<engine::ParticleEmitter>();
    // If particles drew from the shared generator, the draw below would no longer be the first one
    // after seed 5.
    e->Emit(30);
    Frames(5);
    EXPECT_EQ(engine::Random::Range(0, 1000000), expected);
}
