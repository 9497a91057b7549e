/*
 * Checks four small scene components: a burst that throws its pieces apart, a timed particle
 * effect, a scale keeper and a sideways follower. The tests build the objects in code, run a
 * number of frames and read positions, particles and active flags. The burst and the particle
 * effect end by switching their object off, so that flag marks the end of their time. The frame
 * counts lie a little before and after the expected moment, at about 60 frames a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/QxTime.h"
#include "game/flow/Ef_Bomb.h"
#include "game/flow/Ef_Particle.h"
#include "game/flow/FollowX.h"
#include "game/flow/KeepScale.h"
#include "platform/Image.h"
#include "platform/ParticleEmitter.h"
#include "platform/Rigidbody.h"
#include "platform/Time.h"
#include "support/TestWorld.h"

using engine::GameObject;
using engine::Vec3;

// A burst of four pieces around its centre: left, right, above and below.
class EfBombTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        GameObject* go = scene().Create("Burst", nullptr, [](GameObject& b) {
            b.AddComponent<Ef_Bomb>();
            // The tests ask for the pieces by index, so this order counts: 0 left, 1 right, 2
            // above, 3 below.
            const Vec3 places[] = {{-20, 0, 0}, {20, 0, 0}, {0, 20, 0}, {0, -20, 0}};
            for (const Vec3& at : places) {
                GameObject* piece = b.scene().Create("Piece", &b);
                piece->localPosition(at);
                piece->AddComponent<engine::Image>();
                // Without gravity a piece moves along its push alone, so the coordinate across it
                // can be compared exactly.
                piece->AddComponent<engine::Rigidbody>()->useGravity = false;
            }
        });
        // Away from the origin, so that mixing up world and local points would show.
        go->localPosition({300, 300, 0});
        bomb = go->GetComponent<Ef_Bomb>();
        Frames(1);
    }
    Vec3 Piece(size_t i) const { return bomb->gameObject().GetChild(i)->localPosition(); }
    Ef_Bomb* bomb = nullptr;
};

TEST_F(EfBombTest, PiecesRestUntilTheBurstThenFlyAwayFromTheBlastPoint) {
    // Nothing above sets these lists: the component collects the bodies and their places at rest
    // from its children.
    ASSERT_EQ(bomb->rbs.size(), 4u);
    ASSERT_EQ(bomb->localPositions.size(), 4u);
    Frames(10);
    EXPECT_EQ(Piece(0), (Vec3{-20, 0, 0})) << "at rest before the burst";
    bomb->power = 600.0f;
    bomb->StartDeadEffect(1.0f);
    Frames(10);
    // The pieces start 20 from the middle, so each must have at least doubled its distance.
    EXPECT_LT(Piece(0).x, -40.0f);
    EXPECT_GT(Piece(1).x, 40.0f);
    EXPECT_GT(Piece(2).y, 40.0f);
    EXPECT_LT(Piece(3).y, -40.0f);
    EXPECT_FLOAT_EQ(Piece(0).y, 0.0f) << "straight out along its side";
}

TEST_F(EfBombTest, ABlastPointOffCentreAndIgnoredAxesSteerThePieces) {
    bomb->power = 600.0f;
    bomb->SetBombCenter({300, 250, 0});  // below the middle
    // The point is given in the world and kept relative to the burst: (300, 250) less (300, 300)
    // is (0, -50).
    EXPECT_EQ(bomb->center, (Vec3{0, -50, 0}));
    bomb->ignoreForceY = true;
    bomb->StartDeadEffect(1.0f);
    Frames(10);
    // From a point below the middle this piece would be thrown upwards; with the y axis ignored it
    // stays at its 20.
    EXPECT_FLOAT_EQ(Piece(2).y, 20.0f) << "no push up or down";
    EXPECT_LT(Piece(0).x, -20.0f) << "the sideways push stays";
}

TEST_F(EfBombTest, ABurstWithNoTimeRestsAfterHalfASecondAndTellsItsListenersOnce) {
    std::vector<Ef_Bomb*> heard;
    bomb->eventOnFinished.Add([&](Ef_Bomb* b) { heard.push_back(b); });
    bomb->power = 200.0f;
    bomb->StartDeadEffect(0.0f);
    // A time of 0 stands for half a second, about 30 frames: still running at 28, over at 32.
    Frames(28);
    EXPECT_TRUE(bomb->gameObject().activeSelf());
    EXPECT_TRUE(heard.empty());
    Frames(4);
    EXPECT_FALSE(bomb->gameObject().activeSelf());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], bomb);
    EXPECT_EQ(Piece(1), (Vec3{20, 0, 0})) << "back at rest";
    EXPECT_FALSE(bomb->rbs[1]->simulated());
    EXPECT_TRUE(bomb->eventOnFinished.Empty()) << "listeners hear one burst only";

    // This burst is long over after 30 frames, yet the count stays at 1. Whoever wants to hear of
    // another burst has to subscribe again.
    bomb->StartDeadEffect(0.2f);
    Frames(30);
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(EfBombTest, ABurstStartedAgainRunsItsFullTime) {
    bomb->StartDeadEffect(0.5f);
    Frames(20);
    bomb->StartDeadEffect(0.5f);
    Frames(20);
    // At frame 40 the first burst's end, due at frame 30, has passed. The second began at frame 20
    // and runs to about frame 50, so it is over at 52.
    EXPECT_TRUE(bomb->gameObject().activeSelf()) << "the first burst's end does not cut the second";
    Frames(12);
    EXPECT_FALSE(bomb->gameObject().activeSelf());
}

TEST_F(EfBombTest, ColouredBurstsPaintEveryPieceFromTheColours) {
    const std::vector<engine::Color> colours = {engine::Color(1, 0, 0), engine::Color(0, 0, 1)};
    bomb->StartDeadEffect(colours, 0.5f, 300.0f);
    EXPECT_FLOAT_EQ(bomb->power, 300.0f);
    for (size_t i = 0; i < 4; ++i) {
        engine::Color c = bomb->gameObject().GetChild(i)->GetComponent<engine::Image>()->color();
        // Which of the colours a piece gets is left open; it only has to be one of those given.
        EXPECT_TRUE(c == colours[0] || c == colours[1]) << i;
    }
}

class EfParticleTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Called for its effect, as the result is dropped: the framework clock has to exist before
        // an effect runs on it.
        QxTool::QxTime::mInst();
    }
    // An effect with one emitter child, switched off at first (as pooled effects are).
    QxTool::Ef_Particle* Effect(bool ignoreTimeScale) {
        GameObject* go = scene().Create("Fx", nullptr, [ignoreTimeScale](GameObject& fx) {
            auto* p = fx.AddComponent<QxTool::Ef_Particle>();
            // The two times add up to the 0.5 s of activeTime: about 15 frames of emitting, then
            // 15 more for the particles to fly on.
            p->emitTime = 0.25f;
            p->activeDelay = 0.25f;
            p->ignoreTimeScale = ignoreTimeScale;
            GameObject* child = fx.scene().Create("Sparks", &fx);
            auto* e = child->AddComponent<engine::ParticleEmitter>();
            e->burst = 5;
            e->rate = 60.0f;
            // Particles outlive the whole effect and have no spread in their age, so none dies
            // during a test and a count that stands still means that nothing was emitted.
            e->lifetime = 2.0f;
            e->lifetimeRandom = 0.0f;
            e->gravity = {};
        });
        return go->GetComponent<QxTool::Ef_Particle>();
    }
    engine::ParticleEmitter* Emitter(QxTool::Ef_Particle* fx) {
        return fx->gameObject().GetChild(0)->GetComponent<engine::ParticleEmitter>();
    }
};

TEST_F(EfParticleTest, EachActivationEmitsForItsEmitTimeThenSwitchesOff) {
    QxTool::Ef_Particle* fx = Effect(false);
    EXPECT_FALSE(fx->gameObject().activeSelf()) << "waits to be shown";
    fx->gameObject().SetActive(true);
    engine::ParticleEmitter* e = Emitter(fx);
    EXPECT_EQ(e->particles().size(), 5u) << "one burst, not one per component";
    EXPECT_FLOAT_EQ(fx->activeTime, 0.5f);
    Frames(10);
    EXPECT_TRUE(e->emitting());
    Frames(6);
    EXPECT_FALSE(e->emitting());
    const size_t out = e->particles().size();
    // The burst gives 5 and a quarter of a second at 60 per second about 15 more, so some 20 are
    // expected.
    EXPECT_GT(out, 15u);
    Frames(10);
    EXPECT_EQ(e->particles().size(), out) << "no more after the emit time";
    // This makes 32 frames in all, just past the half second.
    Frames(6);
    EXPECT_FALSE(fx->gameObject().activeSelf());

    fx->gameObject().SetActive(true);
    EXPECT_TRUE(e->emitting()) << "shown again, it plays again";
}

TEST_F(EfParticleTest, OnTheFrameworkClockItPlaysWhilePlayIsFrozen) {
    QxTool::Ef_Particle* frozen = Effect(false);
    QxTool::Ef_Particle* running = Effect(true);
    engine::Time::timeScale(0.0f);
    frozen->gameObject().SetActive(true);
    running->gameObject().SetActive(true);
    Frames(10);
    // The first particle comes from the opening burst, so it exists in both effects even when time
    // stands still.
    const Vec3 still = Emitter(frozen)->particles().at(0).position;
    const Vec3 moving = Emitter(running)->particles().at(0).position;
    EXPECT_EQ(still, Vec3{});
    EXPECT_GT(moving.Length(), 10.0f);
    EXPECT_GT(Emitter(running)->particles().size(), 5u) << "it emits on its own time";
    // 35 frames are more than the half second on the framework clock, while the frozen effect has
    // not used up any of its time.
    Frames(25);
    EXPECT_TRUE(frozen->gameObject().activeSelf());
    EXPECT_FALSE(running->gameObject().activeSelf());
}

TEST_F(EfParticleTest, AnEffectWithoutEmittersWarnsAndRemovesItself) {
    GameObject* go =
        scene().Create("Empty", nullptr, [](GameObject& g) { g.AddComponent<QxTool::Ef_Particle>(); });
    Frames(1);
    EXPECT_EQ(Warnings("===========-=-=-"), 1);
    // Only the component goes; its object stays in the scene.
    EXPECT_EQ(go->GetComponent<QxTool::Ef_Particle>(), nullptr);
}

class SmallHelpersTest : public testing_support::TestWorld {};

TEST_F(SmallHelpersTest, KeepScaleHoldsTheWorldScaleUnderAScaledRoot) {
    GameObject* root = scene().Create("Root");
    GameObject* middle = scene().Create("Middle", root);
    GameObject* go = scene().Create("Kept", middle, [](GameObject& g) { g.AddComponent<KeepScale>(); });
    auto* keep = go->GetComponent<KeepScale>();
    // Recorded while the root is still unscaled; this is the world scale the object later returns
    // to.
    keep->RecordScale();
    EXPECT_EQ(keep->lossyScale, (Vec3{1, 1, 1}));
    root->localScale({0.5f, 2.0f, 1.0f});
    // Switching off and on makes the component correct its scale against the parents' new one.
    go->SetActive(false);
    go->SetActive(true);
    // Each axis is the recorded scale divided by that of the parents: 1 / 0.5 = 2, 1 / 2 = 0.5 and
    // 1 / 1 = 1.
    EXPECT_EQ(go->localScale(), (Vec3{2.0f, 0.5f, 1.0f}));
    EXPECT_EQ(go->lossyScale(), (Vec3{1, 1, 1}));
}

TEST_F(SmallHelpersTest, FollowXMovesSidewaysTowardItsTarget) {
    struct Case {
        float time;
        float x;
    };
    // `time` is the share of the gap closed in the one frame: 1 lands on the target, 0.25 covers
    // 25 of the 100, and 0 does not move.
    const Case cases[] = {{1.0f, 100.0f}, {0.25f, 25.0f}, {0.0f, 0.0f}};
    for (const Case& c : cases) {
        // Clears the objects of the case before, so each follower starts from 0 in an empty scene.
        engine::ResetAll();
        GameObject* target = scene().Create("Target");
        // The height differs on purpose: a follower that also took over y would leave its 7.
        target->localPosition({100, 500, 0});
        GameObject* go = scene().Create("Follower");
        go->localPosition({0, 7, 3});
        auto* f = go->AddComponent<FollowX>();
        f->time = c.time;
        f->target = engine::Ref<GameObject>(target);
        Frames(1);
        EXPECT_FLOAT_EQ(go->localPosition().x, c.x) << c.time;
        EXPECT_EQ(go->localPosition().y, 7.0f);
        EXPECT_EQ(go->localPosition().z, 3.0f);
    }
}
