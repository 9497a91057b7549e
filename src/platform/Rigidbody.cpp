/*
 * Collects forces between frames and turns them into motion once per step, speed first and
 * position after, so a push already shows in the same frame.
 */
#include "platform/Rigidbody.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace engine {

namespace {
float InverseMass(float mass) {
    // A mass of zero or less makes pushes and spin impulses ineffective; gravity still acts.
    return mass > 0.0f ? 1.0f / mass : 0.0f;
}
}  // namespace

void Rigidbody::simulated(bool on) {
    mSimulated = on;
    if (on) return;
    velocity = {};
    angularVelocity = 0.0f;
    mForce = {};
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (!mSimulated) return;
    if (mode == ForceMode::Impulse)
        velocity += force * InverseMass(mass);
    else
        mForce += force;
}

void Rigidbody::AddTorque(float impulse) {
    if (mSimulated) angularVelocity += impulse * InverseMass(mass);
}

void Rigidbody::Update() {
    if (!mSimulated) return;
    const float dt = Time::deltaTime();
    // Leaves before the forces are cleared, so those added during a pause act on the next real
    // step.
    if (dt <= 0.0f) return;
    velocity += mForce * (InverseMass(mass) * dt);
    mForce = {};
    if (useGravity) velocity += gravity * dt;
    GameObject& go = gameObject();
    go.localPosition(go.localPosition() + velocity * dt);
    if (angularVelocity != 0.0f) go.localRotation(go.localRotation() + angularVelocity * dt);
}

}  // namespace engine
