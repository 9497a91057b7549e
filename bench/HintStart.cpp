// The start of the hint's route, as the player waits for it: the frame at whose end the scene is built afresh
// for the route (the old scene torn down, the game scene built, its Starts run, the level started on the
// proof's seed), and the same for the player's level after the route. Headless, and through the window
// backend at a phone's 1080 x 1920 pixels on SDL's offscreen driver, where the frame is drawn as well (the
// first picture of the new scene). The level is the largest shipped one (level 50, 12 x 18 cells).

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "game/board/LevelProof.h"
#include "game/data/StaticResLevel.h"
#include "game/flow/FlowManager.h"
#include "game/flow/HintRoute.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Scene.h"
#include "platform/sdl/SdlBackend.h"
#include "scene/GameScene.h"

namespace {

constexpr int kLevel = 50;

std::unique_ptr<engine::Backend> OpenScreen(benchmark::State& state) {
    engine::SdlConfig config;
    config.offscreen = true;
    config.audio = false;
    config.width = 1080;
    config.height = 1920;
    std::string error;
    auto backend = engine::CreateSdlBackend(config, error);
    if (!backend) state.SkipWithError(("no offscreen screen: " + error).c_str());
    return backend;
}

// range(0): 0 times the route's start, 1 the player's level after it; range(1): 1 draws through a window.
void BM_HintStart(benchmark::State& state) {
    const bool back = state.range(0) != 0;
    std::unique_ptr<engine::Backend> backend;
    if (state.range(1) != 0 && !(backend = OpenScreen(state))) return;
    engine::ResetAll();
    StartGameScene();
    FlowManager::instance()->PlayLevel(kLevel);
    const LevelProof* proof = LevelProof::Of(*StaticResLevel::GetModel(std::to_string(kLevel)));
    if (!proof) {
        state.SkipWithError("level 50 has no proof");
        return;
    }
    engine::FrameLoop loop(backend.get());
    auto frame = [&] {
        loop.Run(1);
        if (backend) backend->Render(engine::Scene::Active());
    };
    for (int i = 0; i < 30; ++i)
        frame();
    // Runs `fn`, counted in the time only when `timed`.
    auto step = [&](bool timed, auto&& fn) {
        if (!timed) state.PauseTiming();
        fn();
        if (!timed) state.ResumeTiming();
    };
    for (auto _ : state) {
        step(!back, [&] {
            HintRoute::Request(kLevel, *proof);
            frame();
        });
        // A few frames of the route, then the player's level.
        step(false, [&] {
            if (!HintRoute::running()) state.SkipWithError("the route did not start");
            for (int i = 0; i < 5; ++i)
                frame();
        });
        step(back, [&] {
            HintRoute::RequestPlay();
            frame();
        });
        step(false, [&] {
            if (HintRoute::running()) state.SkipWithError("the route did not end");
            for (int i = 0; i < 5; ++i)
                frame();
        });
    }
    state.SetLabel(std::string(back ? "the player's level after the route" : "the route's start") +
                   (backend ? ", drawn" : ", headless"));
    engine::ResetAll();
}
BENCHMARK(BM_HintStart)
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
