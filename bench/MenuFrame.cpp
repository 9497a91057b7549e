// One frame of each menu screen of the real game scene: the start screen (its tiles, part row, dots and the
// notification dots looking at the balance every five seconds), the paged level selection with its pages
// sliding to and fro, and the character screen with its entries animating and its row gliding after a fling.
// The heap allocations made during the timed frames are counted (CountAllocations.h).

#include <benchmark/benchmark.h>

#include "CountAllocations.h"
#include "game/player/PlayerData.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ScrollRect.h"
#include "scene/GameScene.h"
#include "ui/UILevelCtrl.h"
#include "ui/UISnakeCtrl.h"

namespace {

enum class Screen { Start, Paged, Characters };

void Build(Screen screen) {
    engine::ResetAll();
    GameSceneOptions options;
    options.pagedLevelScreen = screen == Screen::Paged;
    SetGameSceneOptions(options);
    StartGameScene();
    // Enough coins for the dots to pulse.
    PlayerData::instance()->AddCoin(5000);
    if (screen == Screen::Characters)
        engine::Scene::Active().Find("BtnCharacters")->GetComponent<engine::Button>()->Click();
    for (int i = 0; i < 120; ++i)
        engine::StepFrame();
}

// Keeps the screen busy: pages turning, the row of characters flung along.
void Stir(Screen screen, int frame) {
    if (screen == Screen::Paged) {
        UILevelCtrl* pages = UILevelCtrl::instance();
        if (pages && !pages->isMoving) {
            pages->curIndex = pages->curIndex == 0 ? 1 : 0;
            pages->Move();
        }
    } else if (screen == Screen::Characters && frame % 90 == 0) {
        if (UISnakeCtrl* chars = UISnakeCtrl::TryInstance())
            chars->scroll->velocity = {frame % 180 == 0 ? -3000.0f : 3000.0f, 0};
    }
}

void BM_MenuFrame(benchmark::State& state) {
    const auto screen = static_cast<Screen>(state.range(0));
    Build(screen);
    // A first round of stirring, so that what is made once (a slide's routine frame) is made before counting.
    for (int i = 0; i < 200; ++i) {
        Stir(screen, i);
        engine::StepFrame();
    }
    int frame = 0;
    long long stirring = 0;
    const long long before = gAllocations.load();
    for (auto _ : state) {
        const long long s = gAllocations.load();
        Stir(screen, ++frame);
        stirring += gAllocations.load() - s;
        engine::StepFrame();
    }
    const long long allocations = gAllocations.load() - before - stirring;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.SetLabel(screen == Screen::Start   ? "start screen"
                   : screen == Screen::Paged ? "paged"
                                             : "characters");
    SetGameSceneOptions({});
    engine::ResetAll();
}
BENCHMARK(BM_MenuFrame)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
