// A profile whose star list is long (a damaged or hand-made one: the game's own lists hold fifty levels at
// most): reading it when the game starts, the level selection's lookups, and saving it. Each runs on lists of
// 100 to 100,000 entries, and the benchmark fits how the time grows with the length (reading must grow
// linearly).

#include <benchmark/benchmark.h>

#include <string>

#include "game/player/PlayerData.h"
#include "platform/Engine.h"

namespace {

// A stored profile listing `levels` levels, each with its best stars.
std::string ProfileOf(int64_t levels) {
    std::string stars;
    for (int64_t id = 1; id <= levels; ++id)
        stars += (id > 1 ? "," : "") + std::to_string(id) + ":" + std::to_string(id % 4);
    return R"({"Coin":"35", "LevelStars":")" + stars + R"(", "UnlockChar":"snake"})";
}

void BM_ProfileRead(benchmark::State& state) {
    engine::ResetAll();
    const std::string profile = ProfileOf(state.range(0));
    PlayerData* p = PlayerData::instance();
    for (auto _ : state) {
        p->ExternalLoad(profile);
        benchmark::DoNotOptimize(p->Coin());
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ProfileRead)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// What the level selection asks of the profile when it shows: each of the fifty tiles' stars and whether it
// is open, the parts' star sums.
void BM_ProfileLevelScreen(benchmark::State& state) {
    engine::ResetAll();
    PlayerData* p = PlayerData::instance();
    p->ExternalLoad(ProfileOf(state.range(0)));
    for (auto _ : state) {
        int sum = p->sumStarCount();
        for (int big = 1; big <= 5; ++big) {
            sum += p->GetBigLevelStar(big);
            for (int small = 1; small <= 10; ++small)
                sum += p->GetLevelStar(big, small) + (p->IsUnlockSmall(big, small) ? 1 : 0);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ProfileLevelScreen)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

// The profile's text as a save writes it (in memory: no store is open).
void BM_ProfileSave(benchmark::State& state) {
    engine::ResetAll();
    PlayerData* p = PlayerData::instance();
    p->ExternalLoad(ProfileOf(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(p->SaveData());
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ProfileSave)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace

BENCHMARK_MAIN();
