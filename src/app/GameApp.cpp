#include "app/GameApp.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <optional>
#include <ostream>

#include "ads/AdSettings.h"
#include "app/Report.h"
#include "game/board/LevelInfo.h"
#include "game/data/GlobalParms.h"
#include "game/data/StaticLanguage.h"
#include "game/data/StaticResLevel.h"
#include "game/flow/FlowManager.h"
#include "game/snake/SObj_Char.h"
#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/ScriptedInput.h"
#ifdef SNAKE_HAVE_SDL
#include "app/WindowBackend.h"
#endif
#include "game/player/PlayerData.h"
#include "scene/GameScene.h"
#include "scene/audio/GameSounds.h"

namespace fs = std::filesystem;

namespace {
constexpr int kDefaultHeadlessFrames = 600;

// Set while the program loads, before main: the start-up time shown by --report counts from here.
const double kProgramStart =
    std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}
}  // namespace

fs::path DefaultDataDir() {
    std::string xdg = Env("XDG_DATA_HOME");
    if (!xdg.empty() && fs::path(xdg).is_absolute()) return fs::path(xdg) / "snakegame";
    std::string home = Env("HOME");
    if (!home.empty()) return fs::path(home) / ".local" / "share" / "snakegame";
    return fs::current_path() / ".snakegame";
}

std::string LocaleFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        std::string v = Env(name);
        if (!v.empty()) return v;
    }
    return {};
}

int LoadContent(const Options& options, const fs::path& assets, std::ostream& err) {
    if (!fs::is_directory(assets)) {
        err << "snakegame: no assets folder at " << assets.string() << "\n";
        return 2;
    }
    engine::Assets::SetRoot(assets);
    // The tuning numbers are read once, here: a broken file stops the run instead of a game of -1s.
    if (!options.params.empty()) engine::Assets::Override(GlobalParms::PATH, options.params);
    if (std::string error; !GlobalParms::Load(error)) {
        err << "snakegame: " << (options.params.empty() ? "the built-in parameter file: " : "--params: ")
            << error << "\n";
        return 2;
    }
    if (std::string error; !SObj_Char::Load(error)) {
        err << "snakegame: the character config: " << error << "\n";
        return 2;
    }
    if (!options.ads.empty()) {
        engine::Assets::Override(AdSettings::PATH, options.ads);
        std::string error;
        if (!AdSettings::Load(error)) {
            err << "snakegame: --ads: " << error << "\n";
            return 2;
        }
    }
    return 0;
}

void SetUpRun(const Options& options) {
    uint64_t seed = options.seed
                        ? *options.seed
                        : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Random::InitState(seed);
    if (options.lang == "cn")
        StaticLanguage::SetRunOverride(StaticLanguage::LangType::CN);
    else if (options.lang == "en")
        StaticLanguage::SetRunOverride(StaticLanguage::LangType::EN);
}

int ReadStartLevel(const Options& options, RunStart& start, std::ostream& err) {
    // A level file plays as the level whose id --level gives (1 by default). The level is read here, once:
    // a level that cannot be played is an error before anything starts, and the run plays what was read.
    start.levelId = options.level.value_or(1);
    start.startsLevel = options.level || !options.levelFile.empty();
    if (!start.startsLevel) return 0;
    ModelResLevel* row = StaticResLevel::GetModel(std::to_string(start.levelId));
    if (!row) {
        err << "snakegame: --level " << start.levelId << ": the level table has no such level\n";
        return 2;
    }
    if (!options.levelFile.empty()) engine::Assets::Override(row->AssetPath(), options.levelFile);
    std::string error;
    start.level = LevelInfo::Load(row->AssetPath(), &error);
    if (!start.level) {
        err << "snakegame: "
            << (options.levelFile.empty() ? "--level " + std::to_string(start.levelId) : "--level-file")
            << ": " << error << "\n";
        return 2;
    }
    return 0;
}

void WatchLifecycle() {
    engine::Application::onPause().Add([](bool paused) {
        if (!paused) return;
        PlayerData::instance()->SaveData();
        if (FlowManager* flow = FlowManager::instance(); flow && flow->isPlaying()) flow->Pause();
    });
    engine::Application::onQuit().Add([] { PlayerData::instance()->SaveData(); });
}

void StartGame(const Options& options, const RunStart& start, bool keyboard) {
    GameSceneOptions sceneOptions;
    sceneOptions.pagedLevelScreen = options.levelScreen == "paged";
    sceneOptions.debugPanel = options.debug;
    sceneOptions.keyboard = keyboard;
    SetGameSceneOptions(sceneOptions);
    StartGameScene();
    if (start.startsLevel)
        if (FlowManager* flow = FlowManager::instance()) flow->PlayLevel(start.levelId, start.level);
}

int RunGame(const Options& options, const fs::path& executableDir, std::ostream& out, std::ostream& err) {
    engine::Log::SetEcho(true);
    engine::Log::SetEchoLevel(engine::LogLevel::Warning);
    if (options.headless && options.screenshot.empty()) engine::HeadlessBackend::CatchStopSignals();

    // Content, the run's randomness, profile and language, and the level it starts with.
    fs::path assets =
        options.assetsDir.empty() ? engine::Assets::FindRoot(executableDir) : fs::path(options.assetsDir);
    if (int rc = LoadContent(options, assets, err)) return rc;
    SetUpRun(options);
    engine::Preferences::Open(options.dataDir.empty() ? DefaultDataDir() : fs::path(options.dataDir));
    if (const std::string& inUse = engine::Preferences::inUse(); !inUse.empty()) {
        // Two games on one profile would each save over the other's progress: this one stays out.
        const std::string message =
            inUse + ". Close that game first, or play another profile with --data-dir.";
        err << "snakegame: " << message << "\n";
#ifdef SNAKE_HAVE_SDL
        if (!options.headless)
            ShowWindowMessage("Snake Bricks", "The game is already open. " + message, executableDir);
#endif
        return 1;
    }
    engine::Application::systemLanguage(LocaleFromEnvironment());
    RunStart start;
    if (int rc = ReadStartLevel(options, start, err)) return rc;

    engine::ScriptedInput script;
    if (!options.input.empty()) {
        std::string error;
        if (!script.Parse(options.input, error)) {
            err << "snakegame: --input: " << error << "\n";
            return 2;
        }
    }
    // The backend: a window, an offscreen window for screenshots, or none.
    std::unique_ptr<engine::Backend> backend;
    const bool wantScreenshot = !options.screenshot.empty();
    bool windowed = !options.headless;
#ifdef SNAKE_HAVE_SDL
    if (windowed || wantScreenshot) {
        engine::SdlConfig config;
        config.offscreen = !windowed;
        config.audio = windowed;
        if (windowed) {
            config.width = 540;
            config.height = 960;
        }
        std::string error;
        backend = OpenWindowBackend(config, executableDir, error);
        if (!backend) {
            err << "snakegame: cannot open " << (windowed ? "a window" : "an offscreen screen") << ": "
                << error << (windowed ? " (try --headless)" : "") << "\n";
            return 1;
        }
    }
#else
    if (wantScreenshot) {
        err << "snakegame: --screenshot needs the window backend, which this build does not have\n";
        return 2;
    }
    if (windowed) {
        err << "snakegame: this build has no window; running headless\n";
        windowed = false;
    }
#endif
    if (!backend) backend = std::make_unique<engine::HeadlessBackend>();
    // Only a sound device plays the sounds, each made when it first plays; without one they are named and
    // timed only.
    PrepareGameSounds(engine::Audio::device() != nullptr);

    WatchLifecycle();
    StartGame(options, start);

    // Game frames back to back without a window; paced to the target frame rate in a window.
    engine::FrameLoop loop(backend.get());
    loop.realTime(windowed);
    loop.frameInput([&script](int frame) { script.Apply(frame, engine::Scene::Active()); });
    // A window at rest skips frames: not those a script gives input on.
    loop.noRestBefore(script.lastFrame() + 1);
    const int frame = loop.Run(options.frames.value_or(windowed ? -1 : kDefaultHeadlessFrames));
    const bool shotFailed =
        wantScreenshot && !backend->SaveScreenshot(engine::Scene::Active(), options.screenshot);
    loop.Stop();
    if (shotFailed) {
        err << "snakegame: could not save the screenshot " << options.screenshot << "\n";
        return 1;
    }
    std::optional<double> startMs;
    if (loop.firstFrameAt() >= 0.0) startMs = (loop.firstFrameAt() - kProgramStart) * 1000.0;
    if (options.report) out << BuildReport(frame, startMs) << "\n";
    out.flush();
    // The last save of the run decides: a win that never reached the disk is no finished run.
    if (const auto& failure = engine::Preferences::lastSaveError()) {
        err << "snakegame: the profile could not be saved in " << failure->folder.string() << ": "
            << failure->reason << "\n";
        return 1;
    }
    // Stopped from outside before its frames were run: saved, but not what was asked.
    if (const int signal = engine::HeadlessBackend::stopSignal(); signal != 0) {
        err << "snakegame: stopped by a signal (" << (signal == SIGINT ? "SIGINT" : "SIGTERM") << ") after "
            << frame << " frames; the profile is saved\n";
        return 128 + signal;
    }
    return 0;
}
