/*
 * Draws repeatable random numbers: a PCG32 stream turns a 64-bit state into 32-bit outputs, from
 * which integers in a range and fractions are scaled. One process-wide stream serves the game and
 * another the effects; both are seeded from one seed, and the registered resets put them back to
 * seed 0. The number of draws matters to a replay, since one more or one fewer shifts what follows
 * in that stream.
 */
#include "platform/Random.h"

#include "platform/Statics.h"

namespace engine {

void RandomStream::Seed(uint64_t seed, uint64_t stream) {
    mSeed = seed;
    const uint64_t s = seed ^ stream;
    mState = 0;
    // The low bit is set because the increment must be odd for the state to run through its full
    // period.
    mInc = (s << 1u) | 1u;
    Next();
    mState += 0x853c49e6748fea9bULL ^ s;
    Next();
}

uint32_t RandomStream::Next() {
    uint64_t old = mState;
    mState = old * 6364136223846793005ULL + mInc;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // The mask makes the left shift 0 when rot is 0; shifting 32 bits by 32 is undefined.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int RandomStream::Range(int minInclusive, int maxExclusive) {
    // An empty range takes no draw, so the stream stays where it was.
    if (maxExclusive <= minInclusive) return minInclusive;
    // The span is taken in 64 bits, as it can exceed an int. With a span of 10, a draw of
    // 0x80000000 gives 5.
    auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift keeps the bias negligible for the small spans the game uses.
    uint64_t r = (static_cast<uint64_t>(Next()) * span) >> 32u;
    return static_cast<int>(minInclusive + static_cast<int64_t>(r));
}

float RandomStream::value() {
    return static_cast<float>(Next() / 4294967295.0);
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

namespace {
// The effects' stream number: any constant other than the game's 0.
constexpr uint64_t kEffectsStream = 0x9e3779b97f4a7c15ULL;

RandomStream& Game() {
    static RandomStream stream;
    ENGINE_REGISTER_STATIC_RESET([] { Game().Seed(0); });
    return stream;
}
}  // namespace

RandomStream& Random::Effects() {
    static RandomStream stream(0, kEffectsStream);
    ENGINE_REGISTER_STATIC_RESET([] { Effects().Seed(0, kEffectsStream); });
    return stream;
}

void Random::InitState(uint64_t seed) {
    Game().Seed(seed);
    Effects().Seed(seed, kEffectsStream);
}
Random::State Random::GetState() {
    return State{Game(), Effects()};
}
void Random::SetState(const State& state) {
    Game() = state.game;
    Effects() = state.effects;
}
uint64_t Random::seed() {
    return Game().seed();
}
int Random::Range(int minInclusive, int maxExclusive) {
    return Game().Range(minInclusive, maxExclusive);
}
float Random::value() {
    return Game().value();
}
float Random::Range(float minInclusive, float maxInclusive) {
    return Game().Range(minInclusive, maxInclusive);
}

}  // namespace engine
