#include <benchmark/benchmark.h>

#include "scene/audio/SoundRecipes.h"
#include "scene/audio/Synth.h"

// Every sound of the game is synthesised at start-up; together they should take well under 200 ms.
static void BM_SynthesiseAllSounds(benchmark::State& state) {
    for (auto _ : state) {
        auto effects = synth::MakeSoundEffects();
        auto strikes = synth::MakeStrikeSounds();
        auto chars = synth::MakeCharacterSounds();
        auto music = synth::MakeMusicTracks();
        benchmark::DoNotOptimize(effects.data());
        benchmark::DoNotOptimize(strikes.data());
        benchmark::DoNotOptimize(chars.data());
        benchmark::DoNotOptimize(music.data());
    }
}
BENCHMARK(BM_SynthesiseAllSounds)->Unit(benchmark::kMillisecond);

static void BM_SynthesiseMusic(benchmark::State& state) {
    for (auto _ : state) {
        auto music = synth::MakeMusicTracks();
        benchmark::DoNotOptimize(music.data());
    }
}
BENCHMARK(BM_SynthesiseMusic)->Unit(benchmark::kMillisecond);

// A run that plays no sound (headless) makes the clips' names and lengths only.
static void BM_SoundLengthsOnly(benchmark::State& state) {
    for (auto _ : state) {
        synth::LengthsOnly silent;
        auto effects = synth::MakeSoundEffects();
        auto strikes = synth::MakeStrikeSounds();
        auto chars = synth::MakeCharacterSounds();
        auto music = synth::MakeMusicTracks();
        benchmark::DoNotOptimize(effects.data());
        benchmark::DoNotOptimize(music.data());
    }
}
BENCHMARK(BM_SoundLengthsOnly)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
