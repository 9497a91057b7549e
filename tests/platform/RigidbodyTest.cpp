/*
 * Pushes rigid bodies, runs frames and compares velocity and position with values worked out by
 * hand. The first test takes one frame per case to pin down mass, force mode and gravity; the
 * second follows one body through falling, being switched off and a stopped clock.
 */
#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/Rigidbody.h"
#include "platform/Time.h"
#include "support/TestWorld.h"

using engine::Rigidbody;
using engine::Vec3;

class RigidbodyTest : public testing_support::TestWorld {};

TEST_F(RigidbodyTest, ImpulsesForcesAndGravityMoveTheBodyByItsMass) {
    struct Case {
        float mass;
        Vec3 push;
        Rigidbody::ForceMode mode;
        bool gravity;
        Vec3 velocityAfterOneFrame;
    };
    const float dt = 1.0f / 60.0f;
    // An impulse changes the velocity by push / mass at once: 100 / 0.5 = 200 and 100 / 2 = 50. A
    // force acts for the length of the frame: 120 / 2 / 60 = 1. Gravity takes 2000 / 60, about
    // 33.3, off y whatever the push.
    const Case cases[] = {
        {0.5f, {100, 0, 0}, Rigidbody::ForceMode::Impulse, false, {200, 0, 0}},
        {2.0f, {100, 0, 0}, Rigidbody::ForceMode::Impulse, false, {50, 0, 0}},
        {2.0f, {120, 0, 0}, Rigidbody::ForceMode::Force, false, {60 * dt, 0, 0}},
        {1.0f, {}, Rigidbody::ForceMode::Impulse, true, {0, -2000 * dt, 0}},
    };
    for (const Case& c : cases) {
        engine::ResetAll();
        auto* rb = scene().Create("piece")->AddComponent<Rigidbody>();
        rb->mass = c.mass;
        rb->useGravity = c.gravity;
        rb->AddForce(c.push, c.mode);
        Frames(1);
        EXPECT_NEAR(rb->velocity.x, c.velocityAfterOneFrame.x, 1e-3) << c.mass;
        EXPECT_NEAR(rb->velocity.y, c.velocityAfterOneFrame.y, 1e-3) << c.mass;
        EXPECT_NEAR(rb->gameObject().localPosition().x, c.velocityAfterOneFrame.x * dt, 1e-3);
    }
}

TEST_F(RigidbodyTest, ASwitchedOffBodyRestsAndIgnoresPushes) {
    engine::GameObject* parent = scene().Create("board");
    parent->localScale({0.5f, 0.5f, 1});
    auto* rb = scene().Create("piece", parent)->AddComponent<Rigidbody>();
    rb->AddForce({600, 0, 0}, Rigidbody::ForceMode::Impulse);
    rb->AddTorque(90);
    Frames(60);
    EXPECT_NEAR(rb->gameObject().localPosition().x, 600.0f, 1.0f) << "in its parent's units";
    EXPECT_NEAR(rb->gameObject().localRotation(), 90.0f, 0.1f);
    // One second at 2000 gives a fall of about 1000, so the bound leaves room for the frame steps.
    EXPECT_LT(rb->gameObject().localPosition().y, -900.0f) << "it falls";
    rb->simulated(false);
    EXPECT_EQ(rb->velocity, Vec3{});
    const Vec3 at = rb->gameObject().localPosition();
    rb->AddForce({600, 0, 0}, Rigidbody::ForceMode::Impulse);
    Frames(10);
    EXPECT_EQ(rb->gameObject().localPosition(), at);
    // With the scale at 0 no game time passes, so even a body that is switched on again stays put.
    engine::Time::timeScale(0.0f);
    rb->simulated(true);
    Frames(10);
    EXPECT_EQ(rb->gameObject().localPosition(), at) << "frozen with the game";
}
