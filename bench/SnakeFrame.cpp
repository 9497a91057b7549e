// One frame of play: a snake of 100 segments circling a corridor loop on a 15 x 25 board that is otherwise
// full of bricks, with the whole game scene running headless. The heap allocations made during the timed
// frames are counted (CountAllocations.h).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CountAllocations.h"
#include "QuietParams.h"
#include "game/board/AxisPos.h"
#include "game/board/MapManager.h"
#include "game/data/GlobalParms.h"
#include "game/data/StaticResLevel.h"
#include "game/flow/FlowManager.h"
#include "game/snake/SnakeCtrl.h"
#include "game/snake/SnakeHead.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "scene/GameScene.h"

namespace {

constexpr int kWidth = 15;
constexpr int kHeight = 25;
constexpr int kSegments = 100;

// A closed loop of 112 cells through the block x 0..13, y 0..7: east along the bottom row, up and down
// the columns from 13 to 1, then down column 0 back to the start.
std::vector<AxisPos> Loop() {
    std::vector<AxisPos> loop;
    for (int x = 0; x <= 13; ++x)
        loop.push_back({x, 0});
    for (int x = 13; x >= 1; --x) {
        const bool up = (13 - x) % 2 == 0;
        for (int i = 1; i <= 7; ++i)
            loop.push_back({x, up ? i : 8 - i});
    }
    for (int y = 7; y >= 1; --y)
        loop.push_back({0, y});
    return loop;
}

std::string LevelText(const std::vector<AxisPos>& loop) {
    std::vector<bool> open(kWidth * kHeight, false);
    for (AxisPos p : loop)
        open[static_cast<size_t>(p.xPos * kHeight + p.yPos)] = true;
    auto pos = [](int x, int y) { return nlohmann::json{{"xPos", x}, {"yPos", y}}; };
    nlohmann::json bricks = nlohmann::json::array();
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y)
            if (!open[static_cast<size_t>(x * kHeight + y)])
                bricks.push_back({{"pos", pos(x, y)}, {"resType", "Brick"}, {"parm", 1 + (x + y) % 9}});
    // The door and the stars lie under bricks off the loop, so the snake neither wins nor collects.
    return nlohmann::json{{"width", kWidth},        {"height", kHeight},
                          {"charPos", pos(0, 0)},   {"charLen", kSegments},
                          {"doorPos", pos(14, 24)}, {"star01", pos(14, 23)},
                          {"star02", pos(14, 22)},  {"star03", pos(14, 21)},
                          {"bricks", bricks},       {"others", nlohmann::json::array()}}
        .dump();
}

// The game scene playing the loop level, with a player who turns onto the loop at every corner.
class LoopWorld {
  public:
    explicit LoopWorld(const std::filesystem::path& dir)
        : mLoop(Loop()), mNext(kWidth * kHeight, AxisDir::NONE) {
        for (size_t i = 0; i < mLoop.size(); ++i) {
            AxisPos from = mLoop[i], to = mLoop[(i + 1) % mLoop.size()];
            AxisPos step = to - from;
            mNext[static_cast<size_t>(from.xPos * kHeight + from.yPos)] = step.xPos > 0   ? AxisDir::EAST
                                                                          : step.xPos < 0 ? AxisDir::WEST
                                                                          : step.yPos > 0 ? AxisDir::NORTH
                                                                                          : AxisDir::SOUTH;
        }
        engine::ResetAll();
        // Random food and items (which land on the free cells of the loop) would grow the snake until it no
        // longer fits its loop, or break bricks.
        WriteQuietParams(dir / "params.json");
        std::ofstream(dir / "loop.json") << LevelText(mLoop);
        engine::Assets::Override(GlobalParms::PATH, dir / "params.json");
        engine::Assets::Override(StaticResLevel::GetModel("1")->AssetPath(), dir / "loop.json");
        engine::Random::InitState(1);
        StartGameScene();
        FlowManager::instance()->PlayLevel(1);
        mHead = SnakeCtrl::instance->head.get();
    }
    ~LoopWorld() { engine::ResetAll(); }

    void Frame() {
        // Turn requests go in between cell steps; one queued at a time is all a loop needs.
        AxisDir want = mNext[static_cast<size_t>(mHead->curAxisPos.xPos * kHeight + mHead->curAxisPos.yPos)];
        if (mHead->listNextDir.empty() && want != mHead->curDir && want != AxisDir::NONE)
            mHead->SwitchNextDir(want);
        mFrames.Run(1);
    }
    bool Playing() const { return FlowManager::instance()->curState == E_FlowState::Play; }
    const SnakeHead& head() const { return *mHead; }

  private:
    std::vector<AxisPos> mLoop;
    std::vector<AxisDir> mNext;
    SnakeHead* mHead = nullptr;
    engine::FrameLoop mFrames;
};

// The timed frames go through here, so that a profiler can single them out (callgrind: --toggle-collect).
[[gnu::noinline]] void TimedFrame(LoopWorld& world) {
    world.Frame();
}

void BM_FrameWithALongSnake(benchmark::State& state) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench_snake_frame";
    std::filesystem::create_directories(dir);
    {
        LoopWorld world(dir);
        // Grow to full length, then run two more laps so that every pool and list has its steady size.
        while (world.Playing() && world.head().bodyCount < kSegments)
            world.Frame();
        for (int i = 0; i < 3000 && world.Playing(); ++i)
            world.Frame();
        if (!world.Playing() || world.head().bodyCount != kSegments) {
            state.SkipWithError("the snake did not settle into its loop");
            return;
        }
        const long long before = gAllocations.load();
        for (auto _ : state)
            TimedFrame(world);
        const long long allocations = gAllocations.load() - before;
        if (!world.Playing() || world.head().bodyCount != kSegments)
            state.SkipWithError("the snake left its loop");
        state.counters["allocs_per_frame"] =
            benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
        state.counters["segments"] = world.head().bodyCount;
        state.counters["bricks"] = static_cast<double>(MapManager::instance()->dictBrick.size());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FrameWithALongSnake)->Unit(benchmark::kMicrosecond);
// The same over a fixed long run, for counting instructions: callgrind --toggle-collect='*TimedFrame*' with
// --benchmark_filter=LongRun, then the count over 20000 frames.
BENCHMARK(BM_FrameWithALongSnake)
    ->Name("BM_FrameWithALongSnake/LongRun")
    ->Iterations(20000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
