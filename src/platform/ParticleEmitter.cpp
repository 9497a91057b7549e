/*
 * Spawns, moves and expires particles in one vector. Update passes the frame's time to Simulate
 * unless the owner drives it, and both Play and Simulate create particles through Emit, which
 * enforces the cap.
 */
#include "platform/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/Random.h"
#include "platform/Time.h"

namespace engine {

void ParticleEmitter::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
    Stop(true);
}

void ParticleEmitter::Play() {
    mEmitting = true;
    mRateDebt = 0.0f;
    Emit(burst);
}

void ParticleEmitter::Stop(bool clear) {
    mEmitting = false;
    if (clear) mParticles.clear();
}

void ParticleEmitter::Emit(int count) {
    // Reserving the full cap up front keeps the pushes below from reallocating; a negative cap
    // counts as zero.
    if (mParticles.capacity() < static_cast<size_t>(std::max(maxParticles, 0)))
        mParticles.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
    RandomStream& random = Random::Effects();
    for (int i = 0; i < count && static_cast<int>(mParticles.size()) < maxParticles; ++i) {
        Particle p;
        // With direction 90 and spread 360, a draw of 0.25 gives 90 - 90 = 0 degrees, to the
        // right.
        float angle = (direction + (random.value() - 0.5f) * spread) * kDegToRad;
        float v = speed * (1.0f - speedRandom * random.value());
        p.velocity = {std::cos(angle) * v, std::sin(angle) * v, 0.0f};
        p.life = std::max(0.01f, lifetime * (1.0f - lifetimeRandom * random.value()));
        p.rotation = random.value() * 360.0f;
        p.spin = (random.value() * 2.0f - 1.0f) * spinRange;
        mParticles.push_back(p);
    }
}

void ParticleEmitter::Simulate(float dt) {
    if (dt <= 0.0f) return;
    for (Particle& p : mParticles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.spin * dt;
    }
    // Expired particles go before new ones are emitted, so their places under the cap are free
    // again.
    std::erase_if(mParticles, [](const Particle& p) { return p.age >= p.life; });
    if (mEmitting && rate > 0.0f) {
        mRateDebt += rate * dt;
        int n = static_cast<int>(mRateDebt);
        // The fraction carries over: at rate 30 and dt 1/60 the debt grows by 0.5, giving one
        // particle every second step. Whole particles refused by the cap are not owed later.
        mRateDebt -= static_cast<float>(n);
        Emit(n);
    }
}

void ParticleEmitter::Update() {
    if (simulateByOwner) return;
    Simulate(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace engine
