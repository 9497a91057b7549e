#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

// A loose body: it has a mass, is pushed by forces and impulses, falls under gravity and tumbles with its
// spin, stepped by the scene every frame with the scaled frame time. It moves its object in the parent's
// space (parent units per second), so a burst looks the same on every screen. Switched off (`simulated`
// false) it rests where it is and forgets its speed.
class Rigidbody : public Component {
  public:
    enum class ForceMode { Force, Impulse };

    float mass = 1.0f;
    Vec3 velocity;
    // Degrees per second, counter-clockwise.
    float angularVelocity = 0.0f;
    Vec3 gravity{0.0f, -2000.0f, 0.0f};
    bool useGravity = true;

    bool simulated() const { return mSimulated; }
    void simulated(bool on);
    // A force acts over the next step; an impulse changes the speed at once. Both by mass.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    // Spin by mass, at once (degrees per second times mass).
    void AddTorque(float impulse);

  protected:
    void Update() override;

  private:
    bool mSimulated = true;
    Vec3 mForce;
};

}  // namespace engine
