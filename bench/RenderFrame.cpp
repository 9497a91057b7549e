// A drawn frame through the window backend at a phone's 1080 x 1920 pixels, on SDL's offscreen video driver
// with its software renderer: a frame of play on the largest board of the shipped levels (its bricks, stars
// and door, the HUD, a snake of thirty segments circling the board's free edge, floating texts
// and sparkles kept alive; then the same with a brick's burst every half second, whose chips tumble and whose
// knock shakes the board more than half of the time), and a frame of the start screen with every tile of the
// level selection. Each frame is a game frame and its drawing. Texture uploads (textures made or refilled)
// and draw calls are counted by standing in for SDL's functions in this program; in steady play the uploads
// are 0, as text and pictures are cached.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "QuietParams.h"
#include "game/board/AxisPos.h"
#include "game/data/GlobalParms.h"
#include "game/data/StaticResLevel.h"
#include "game/flow/FlowManager.h"
#include "game/flow/FxManager.h"
#include "game/player/PlayerData.h"
#include "game/snake/SnakeCtrl.h"
#include "game/snake/SnakeHead.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/sdl/SdlBackend.h"
#include "scene/GameScene.h"

namespace {
std::atomic<long long> gUploads{0};
std::atomic<long long> gDraws{0};

template <class Fn>
Fn Real(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}
}  // namespace

// The game's calls into SDL land here first (the program's own definitions win over the library's), are
// counted, and go on to SDL.
extern "C" {
SDL_Texture* SDL_CreateTexture(SDL_Renderer* r, Uint32 format, int access, int w, int h) {
    static auto real = Real<SDL_Texture* (*)(SDL_Renderer*, Uint32, int, int, int)>("SDL_CreateTexture");
    gUploads.fetch_add(1, std::memory_order_relaxed);
    return real(r, format, access, w, h);
}
SDL_Texture* SDL_CreateTextureFromSurface(SDL_Renderer* r, SDL_Surface* s) {
    static auto real = Real<SDL_Texture* (*)(SDL_Renderer*, SDL_Surface*)>("SDL_CreateTextureFromSurface");
    gUploads.fetch_add(1, std::memory_order_relaxed);
    return real(r, s);
}
int SDL_UpdateTexture(SDL_Texture* t, const SDL_Rect* rect, const void* pixels, int pitch) {
    static auto real = Real<int (*)(SDL_Texture*, const SDL_Rect*, const void*, int)>("SDL_UpdateTexture");
    gUploads.fetch_add(1, std::memory_order_relaxed);
    return real(t, rect, pixels, pitch);
}
int SDL_RenderCopyF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_FRect* dst) {
    static auto real =
        Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*)>("SDL_RenderCopyF");
    gDraws.fetch_add(1, std::memory_order_relaxed);
    return real(r, t, src, dst);
}
int SDL_RenderCopyExF(SDL_Renderer* r, SDL_Texture* t, const SDL_Rect* src, const SDL_FRect* dst,
                      double angle, const SDL_FPoint* centre, SDL_RendererFlip flip) {
    static auto real = Real<int (*)(SDL_Renderer*, SDL_Texture*, const SDL_Rect*, const SDL_FRect*, double,
                                    const SDL_FPoint*, SDL_RendererFlip)>("SDL_RenderCopyExF");
    gDraws.fetch_add(1, std::memory_order_relaxed);
    return real(r, t, src, dst, angle, centre, flip);
}
int SDL_RenderFillRectF(SDL_Renderer* r, const SDL_FRect* rect) {
    static auto real = Real<int (*)(SDL_Renderer*, const SDL_FRect*)>("SDL_RenderFillRectF");
    gDraws.fetch_add(1, std::memory_order_relaxed);
    return real(r, rect);
}
}

namespace {

constexpr int kWidth = 1080;
constexpr int kHeight = 1920;
// The largest board of the shipped levels (12 x 18 cells).
constexpr int kLevel = 50;
constexpr int kBoardWidth = 12;
constexpr int kBoardHeight = 18;
constexpr int kSnakeLength = 30;

// A closed loop of 56 cells round the board's edge, which that level leaves free of bricks, stars and items:
// east along the bottom row, north up the right column, west along the top row and south down the left one.
std::vector<AxisPos> Loop() {
    std::vector<AxisPos> loop;
    for (int x = 0; x < kBoardWidth; ++x)
        loop.push_back({x, 0});
    for (int y = 1; y < kBoardHeight; ++y)
        loop.push_back({kBoardWidth - 1, y});
    for (int x = kBoardWidth - 2; x >= 0; --x)
        loop.push_back({x, kBoardHeight - 1});
    for (int y = kBoardHeight - 2; y >= 1; --y)
        loop.push_back({0, y});
    return loop;
}

std::unique_ptr<engine::Backend> OpenScreen(benchmark::State& state) {
    engine::SdlConfig config;
    config.offscreen = true;
    config.audio = false;
    config.width = kWidth;
    config.height = kHeight;
    std::string error;
    auto backend = engine::CreateSdlBackend(config, error);
    if (!backend) state.SkipWithError(("no offscreen screen: " + error).c_str());
    return backend;
}

// The shipped level with a longer snake, and parameters without random food or items (they would grow the
// snake beyond its loop).
void PrepareContent(const std::filesystem::path& dir) {
    WriteQuietParams(dir / "params.json");
    const std::string levelAsset = StaticResLevel::GetModel(std::to_string(kLevel))->AssetPath();
    nlohmann::json level = nlohmann::json::parse(std::ifstream(*engine::Assets::Resolve(levelAsset)));
    level["charLen"] = kSnakeLength;
    std::ofstream(dir / "level.json") << level.dump();
    engine::Assets::Override(GlobalParms::PATH, dir / "params.json");
    engine::Assets::Override(levelAsset, dir / "level.json");
}

class PlayWorld {
  public:
    PlayWorld(const std::filesystem::path& dir, engine::Backend& backend, bool bursts)
        : mBackend(backend), mLoop(Loop()), mFrames(&backend), mBursts(bursts) {
        engine::ResetAll();
        PrepareContent(dir);
        engine::Random::InitState(1);
        StartGameScene();
        FlowManager::instance()->PlayLevel(kLevel);
        mHead = SnakeCtrl::instance->head.get();
    }
    ~PlayWorld() { engine::ResetAll(); }

    void Frame() {
        AxisDir want = Next(mHead->curAxisPos);
        if (mHead->listNextDir.empty() && want != mHead->curDir && want != AxisDir::NONE)
            mHead->SwitchNextDir(want);
        // A floating text with its sparkles (and a burst of chips) every half second, so that some are always
        // on screen.
        if (++mFrame % 30 == 0)
            if (FxManager* fx = FxManager::instance()) {
                const engine::Vec3 at = mHead->gameObject().position();
                fx->ShowCollectFood(at, 5);
                if (mBursts) fx->ShowBrickBomb(at);
            }
        mFrames.Run(1);
        mBackend.Render(engine::Scene::Active());
    }
    bool Playing() const { return FlowManager::instance()->curState == E_FlowState::Play; }
    const SnakeHead& head() const { return *mHead; }

  private:
    AxisDir Next(AxisPos at) const {
        for (size_t i = 0; i < mLoop.size(); ++i) {
            if (!(mLoop[i] == at)) continue;
            AxisPos step = mLoop[(i + 1) % mLoop.size()] - at;
            return step.xPos > 0   ? AxisDir::EAST
                   : step.xPos < 0 ? AxisDir::WEST
                   : step.yPos > 0 ? AxisDir::NORTH
                                   : AxisDir::SOUTH;
        }
        return AxisDir::NONE;
    }

    engine::Backend& mBackend;
    std::vector<AxisPos> mLoop;
    engine::FrameLoop mFrames;
    SnakeHead* mHead = nullptr;
    bool mBursts = false;
    int mFrame = 0;
};

void Report(benchmark::State& state, long long uploads, long long draws) {
    state.counters["uploads_per_frame"] =
        benchmark::Counter(static_cast<double>(uploads), benchmark::Counter::kAvgIterations);
    state.counters["draws_per_frame"] =
        benchmark::Counter(static_cast<double>(draws), benchmark::Counter::kAvgIterations);
}

void BM_RenderPlayFrame(benchmark::State& state) {
    auto backend = OpenScreen(state);
    if (!backend) return;
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "bench_render_frame";
    std::filesystem::create_directories(dir);
    {
        PlayWorld world(dir, *backend, state.range(0) != 0);
        // Grow to full length and go round a few times, so that every picture and text has been drawn once.
        for (int i = 0; i < 1500 && world.Playing(); ++i)
            world.Frame();
        if (!world.Playing() || world.head().bodyCount < kSnakeLength) {
            state.SkipWithError("the snake did not settle into its loop");
            return;
        }
        const long long uploads = gUploads.load();
        const long long draws = gDraws.load();
        for (auto _ : state)
            world.Frame();
        if (!world.Playing()) state.SkipWithError("the snake left its loop");
        Report(state, gUploads.load() - uploads, gDraws.load() - draws);
        state.counters["segments"] = world.head().bodyCount;
        state.SetLabel(state.range(0) != 0 ? "bursts" : "steady");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RenderPlayFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_RenderMenuFrame(benchmark::State& state) {
    auto backend = OpenScreen(state);
    if (!backend) return;
    engine::ResetAll();
    StartGameScene();
    // Coins enough for the notification dots to pulse.
    PlayerData::instance()->AddCoin(5000);
    engine::FrameLoop frames(backend.get());
    auto frame = [&] {
        frames.Run(1);
        backend->Render(engine::Scene::Active());
    };
    for (int i = 0; i < 300; ++i)
        frame();
    const long long uploads = gUploads.load();
    const long long draws = gDraws.load();
    for (auto _ : state)
        frame();
    Report(state, gUploads.load() - uploads, gDraws.load() - draws);
    engine::ResetAll();
}
BENCHMARK(BM_RenderMenuFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
