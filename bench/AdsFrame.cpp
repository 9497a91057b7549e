// What the house ads cost a frame: the ads manager's per-frame work (taking over the service thread's
// notices) with every ad loaded, and with loads running, when each frame sends its time to the service thread
// and waits for it at the next. The scene holds the ads manager alone. Heap allocations made during the timed
// frames are counted (CountAllocations.h).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "CountAllocations.h"
#include "ads/AdManager.h"
#include "ads/AdSettings.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace {

AdManager* StartAds(float loadSeconds) {
    engine::ResetAll();
    nlohmann::json settings =
        nlohmann::json::parse(std::ifstream(*engine::Assets::Resolve(AdSettings::PATH)));
    settings["house"]["loadSeconds"] = loadSeconds;
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "snake-bench-ads.json";
    std::ofstream(file) << settings.dump();
    engine::Assets::Override(AdSettings::PATH, file);
    engine::Scene::Active().Create("Managers", nullptr,
                                   [](engine::GameObject& m) { m.AddComponent<AdManager>(); });
    engine::Scene::Active().RunPendingStarts();
    return AdManager::instance();
}

void BM_AdsFrameAllLoaded(benchmark::State& state) {
    AdManager* ads = StartAds(0.0f);
    for (int i = 0; i < 5 && !ads->interstitial->IsLoaded(); ++i)
        engine::StepFrame();
    const long long before = gAllocations.load();
    for (auto _ : state)
        engine::StepFrame();
    state.counters["allocs_per_frame"] =
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations());
    engine::ResetAll();
}
BENCHMARK(BM_AdsFrameAllLoaded);

void BM_AdsFrameWhileLoading(benchmark::State& state) {
    // Loads of a minute, longer than the timed frames: every one of them has loads running.
    AdManager* ads = StartAds(60.0f);
    engine::StepFrame();
    const long long before = gAllocations.load();
    for (auto _ : state)
        engine::StepFrame();
    state.counters["allocs_per_frame"] =
        static_cast<double>(gAllocations.load() - before) / static_cast<double>(state.iterations());
    state.counters["still_loading"] = ads->interstitial->IsLoaded() ? 0 : 1;
    engine::ResetAll();
}
BENCHMARK(BM_AdsFrameWhileLoading)->Iterations(3000);

}  // namespace

BENCHMARK_MAIN();
