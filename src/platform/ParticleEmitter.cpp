/*
 * Simulates short-lived particles in one list. Play switches emission on and throws out the burst;
 * Simulate moves and ages the live ones, removes the expired, then emits what the rate has earned.
 * Update calls Simulate unless the owner does, and disabling the component clears the list.
 */
#include "platform/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"

namespace engine {

namespace {
uint32_t gNextSeed = 0x9e3779b9u;
}  // namespace

float ParticleEmitter::NextUnit() {
    // Seeded at the first draw. The lowest bit is forced on because xorshift never leaves 0.
    if (mSeed == 0) mSeed = (gNextSeed += 0x6d2b79f5u) | 1u;
    // xorshift32: independent of the game's generator.
    mSeed ^= mSeed << 13u;
    mSeed ^= mSeed >> 17u;
    mSeed ^= mSeed << 5u;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(mSeed >> 8u) / 16777216.0f;
}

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
    if (mParticles.capacity() < static_cast<size_t>(std::max(maxParticles, 0)))
        mParticles.reserve(static_cast<size_t>(std::max(maxParticles, 0)));
    // At the cap the rest of the count is dropped, not saved for later.
    for (int i = 0; i < count && static_cast<int>(mParticles.size()) < maxParticles; ++i) {
        Particle p;
        float angle = (direction + (NextUnit() - 0.5f) * spread) * kDegToRad;
        float v = speed * (1.0f - speedRandom * NextUnit());
        p.velocity = {std::cos(angle) * v, std::sin(angle) * v, 0.0f};
        p.life = std::max(0.01f, lifetime * (1.0f - lifetimeRandom * NextUnit()));
        p.rotation = NextUnit() * 360.0f;
        p.spin = (NextUnit() * 2.0f - 1.0f) * spinRange;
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
    std::erase_if(mParticles, [](const Particle& p) { return p.age >= p.life; });
    // Comes after the removal, so expired particles leave room under maxParticles, and new ones
    // start unmoved at age 0.
    if (mEmitting && rate > 0.0f) {
        mRateDebt += rate * dt;
        // The fraction is carried over: rate 10 and dt 0.25 earn 2.5, so 2 are emitted and 0.5
        // waits.
        int n = static_cast<int>(mRateDebt);
        mRateDebt -= static_cast<float>(n);
        Emit(n);
    }
}

void ParticleEmitter::Update() {
    if (simulateByOwner) return;
    Simulate(ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime());
}

}  // namespace engine
