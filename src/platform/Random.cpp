/*
 * Produces repeatable random numbers from one shared generator: every draw advances the same
 * state, so a replay needs the same seed and the same sequence of calls.
 */
#include "platform/Random.h"

#include "platform/Statics.h"

namespace engine {

namespace {
// PCG32: small, fast and the same on every platform, unlike the standard library's distributions.
struct Pcg32 {
    uint64_t state = 0;
    uint64_t inc = 1;
    uint64_t seed = 0;

    void Seed(uint64_t s) {
        seed = s;
        state = 0;
        // The increment must be odd for the state to run through all 2^64 values; seed 3 gives 7.
        inc = (s << 1u) | 1u;
        Next();
        state += 0x853c49e6748fea9bULL ^ s;
        Next();
    }
    uint32_t Next() {
        uint64_t old = state;
        state = old * 6364136223846793005ULL + inc;
        auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rot = static_cast<uint32_t>(old >> 59u);
        // The mask turns a shift by 32, undefined for 32 bits, into 0 when `rot` is 0.
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }
};

Pcg32& Gen() {
    static Pcg32 gen = [] {
        Pcg32 g;
        g.Seed(0);
        return g;
    }();
    ENGINE_REGISTER_STATIC_RESET([] { Gen().Seed(0); });
    return gen;
}
}  // namespace

void Random::InitState(uint64_t seed) {
    Gen().Seed(seed);
}
uint64_t Random::seed() {
    return Gen().seed;
}
uint32_t Random::NextUInt() {
    return Gen().Next();
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range uses up no draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, as the span can exceed an int. For Range(10, 16) it is 6, and a draw of
    // 2147483648 gives 3, so 13.
    auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Multiply-shift keeps the bias negligible for the small spans the game uses.
    uint64_t r = (static_cast<uint64_t>(Gen().Next()) * span) >> 32u;
    return static_cast<int>(minInclusive + static_cast<int64_t>(r));
}

float Random::value() {
    return static_cast<float>(Gen().Next() / 4294967295.0);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

}  // namespace engine
