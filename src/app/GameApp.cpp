#include "app/GameApp.h"

#include <chrono>
#include <cstdlib>
#include <ostream>

#include "app/Report.h"
#include "board/LevelInfo.h"
#include "data/GlobalParms.h"
#include "data/StaticLanguage.h"
#include "data/StaticResLevel.h"
#include "flow/FlowManager.h"
#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/ScriptedInput.h"
#include "player/PlayerData.h"
#include "scene/GameScene.h"

namespace fs = std::filesystem;

namespace {
constexpr int kDefaultHeadlessFrames = 600;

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

int RunGame(const Options& options, const fs::path& executableDir, std::ostream& out, std::ostream& err) {
    engine::Log::SetEcho(true);
    engine::Log::SetEchoLevel(engine::LogLevel::Warning);

    // Content.
    fs::path assets =
        options.assetsDir.empty() ? engine::Assets::FindRoot(executableDir) : fs::path(options.assetsDir);
    if (!fs::is_directory(assets)) {
        err << "snakegame: no assets folder at " << assets.string() << "\n";
        return 2;
    }
    engine::Assets::SetRoot(assets);
    if (!options.params.empty()) {
        engine::Assets::Override(GlobalParms::PATH, options.params);
        std::string error;
        if (!GlobalParms::LoadAsset(error)) {
            err << "snakegame: --params: " << error << "\n";
            return 2;
        }
    }

    // The run's randomness, profile and language.
    uint64_t seed = options.seed
                        ? *options.seed
                        : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    engine::Random::InitState(seed);
    engine::Preferences::Open(options.dataDir.empty() ? DefaultDataDir() : fs::path(options.dataDir));
    engine::Application::systemLanguage(LocaleFromEnvironment());
    if (options.lang == "cn")
        StaticLanguage::SetRunOverride(StaticLanguage::LangType::CN);
    else if (options.lang == "en")
        StaticLanguage::SetRunOverride(StaticLanguage::LangType::EN);

    // A level file plays as the level whose id --level gives (1 by default).
    const int levelId = options.level.value_or(1);
    if (!options.levelFile.empty()) {
        ModelResLevel* row = StaticResLevel::GetModel(std::to_string(levelId));
        if (!row) {
            err << "snakegame: --level " << levelId << ": the level table has no such level\n";
            return 2;
        }
        engine::Assets::Override("Levels/" + row->res(), options.levelFile);
        if (!LevelInfo::Load("Levels/" + row->res())) {
            err << "snakegame: --level-file: " << engine::Log::Entries().back().message << "\n";
            return 2;
        }
    } else if (options.level && !StaticResLevel::GetModel(std::to_string(levelId))) {
        err << "snakegame: --level " << levelId << ": the level table has no such level\n";
        return 2;
    }

    engine::ScriptedInput script;
    if (!options.input.empty()) {
        std::string error;
        if (!script.Parse(options.input, error)) {
            err << "snakegame: --input: " << error << "\n";
            return 2;
        }
    }
    if (!options.screenshot.empty()) {
        err << "snakegame: --screenshot needs the window backend, which this build does not have yet\n";
        return 2;
    }

    bool headless = options.headless;
    if (!headless) {
        err << "snakegame: this build has no window yet; running headless\n";
        headless = true;
    }
    engine::HeadlessBackend backend;

    // A phone gives the app only moments after it leaves the screen: save the profile at once, and on quit.
    engine::Application::onPause().Add([](bool paused) {
        if (paused) PlayerData::instance()->SaveData();
    });
    engine::Application::onQuit().Add([] { PlayerData::instance()->SaveData(); });

    // The scene, and the level started before the first frame.
    RegisterGameScene();
    engine::Scene& scene = engine::Scene::Active();
    scene.BuildScene(kGameSceneName);
    // Everything that waits for its first frame sets itself up now, so a level can start before frame 1.
    scene.RunPendingStarts();
    if (options.level || !options.levelFile.empty()) {
        if (FlowManager* flow = FlowManager::instance())
            flow->PlayGame((levelId - 1) / 10 + 1, (levelId - 1) % 10 + 1, false);
    }

    const int frames = options.frames.value_or(kDefaultHeadlessFrames);
    int frame = 0;
    while (frame < frames && !engine::Application::isQuitting()) {
        ++frame;
        if (!backend.PumpEvents()) break;
        script.Apply(frame, scene);
        engine::StepFrame();
        backend.Render(scene);
    }
    engine::Application::onQuit().Raise();

    if (options.report) out << BuildReport(frame) << "\n";
    out.flush();
    return 0;
}
