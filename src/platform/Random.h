#pragma once

#include <cstdint>

namespace engine {

// The one random generator of the game. Seeded once (--seed), so that every run can be replayed exactly.
class Random {
  public:
    static void InitState(uint64_t seed);
    static uint64_t seed();
    // Uniform in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    static float value();
    static uint32_t NextUInt();
};

}  // namespace engine
