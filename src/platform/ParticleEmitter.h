#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

struct Sprite;

// One particle, in the emitter's own space (it moves with the emitter).
struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0.0f;
    float life = 1.0f;
    float rotation = 0.0f;
    float spin = 0.0f;
};

// Short-lived sprites thrown out from the object: bursts and sparkles. Switching emission off lets the
// particles already alive finish. Particles draw from the effects' stream, so that effects never change the
// game's draws.
class ParticleEmitter : public Component {
  public:
    const Sprite* sprite = nullptr;  // null: a plain square
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float startSize = 24.0f;  // in the emitter's units
    float endSize = 4.0f;
    float lifetime = 0.6f;
    float lifetimeRandom = 0.3f;  // up to this fraction shorter
    float speed = 400.0f;
    float speedRandom = 0.5f;  // up to this fraction slower
    float direction = 90.0f;   // degrees, 0 to the right, 90 up
    float spread = 360.0f;     // degrees around the direction
    float spinRange = 360.0f;  // degrees per second, either way
    Vec3 gravity{0.0f, -900.0f, 0.0f};
    float rate = 0.0f;  // particles per second while emitting
    int burst = 0;      // particles thrown out when the emitter plays
    int maxParticles = 64;
    bool playOnEnable = true;
    bool ignoreTimeScale = false;
    // Advanced only by its owner's calls to Simulate, not every frame (an effect that keeps its own time).
    bool simulateByOwner = false;

    bool emitting() const { return mEmitting; }
    // Emission on or off; particles already alive go on either way.
    void emitting(bool on) { mEmitting = on; }
    // Throws out the burst and starts emitting.
    void Play();
    // Stops emitting; with `clear`, the live particles go too.
    void Stop(bool clear = false);
    void Emit(int count);
    // Advances the particles by `dt` seconds (also done every frame).
    void Simulate(float dt);
    const std::vector<Particle>& particles() const { return mParticles; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    std::vector<Particle> mParticles;
    bool mEmitting = false;
    float mRateDebt = 0.0f;
};

}  // namespace engine
