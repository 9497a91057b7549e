#pragma once

#include <cstdint>

namespace engine {

// A stream of random numbers (PCG32): small, fast and the same on every platform, unlike the standard
// library's distributions. Streams of different numbers never draw from each other.
class RandomStream {
  public:
    explicit RandomStream(uint64_t seed = 0, uint64_t stream = 0) { Seed(seed, stream); }
    void Seed(uint64_t seed, uint64_t stream = 0);
    uint64_t seed() const { return mSeed; }
    uint32_t Next();
    // Uniform in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    float value();

  private:
    uint64_t mState = 0;
    uint64_t mInc = 1;
    uint64_t mSeed = 0;
};

// The game's random numbers. Seeded once (--seed), so that every run can be replayed exactly.
class Random {
  public:
    // Both streams where they stand: a run can play a stretch on another seed and then go on as before.
    struct State {
        RandomStream game = RandomStream();
        RandomStream effects = RandomStream();
    };

    // Seeds the game's stream and the effects' stream.
    static void InitState(uint64_t seed);
    static State GetState();
    static void SetState(const State& state);
    static uint64_t seed();
    // Uniform in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1].
    static float value();
    // The stream of the effects (the camera's shake, particles, a brick's burst), seeded with the game's
    // seed: what they draw never changes the game's replayable stream, and a seeded run shows the same
    // effects every time.
    static RandomStream& Effects();
};

}  // namespace engine
