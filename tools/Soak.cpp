// The soak run: the whole game headless, played level after level with random swipes, keys and taps, and
// checked after every level: no free cell listed twice or taken by something, no element both in a pool and
// on the board, a pool without repeats, the profile's coins and stars in range, no error line in the log, and
// the profile on disk the same as in play (every change of progress is saved as it happens).
//
//   snake_soak [--minutes M | --levels N] [--seed S]
//
// Taps go to a random active button of the scene, whatever it is, so screens with buttons are soaked as soon
// as they exist. Exit 0 when every check held; on the first broken check it prints the seed and the level
// to replay and exits 1.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "game/board/Brick.h"
#include "game/board/Coin.h"
#include "game/board/Food.h"
#include "game/board/FoodRandom.h"
#include "game/board/LevelInfo.h"
#include "game/board/MapManager.h"
#include "game/data/GlobalParms.h"
#include "game/data/StaticResLevel.h"
#include "game/flow/FlowManager.h"
#include "game/player/PlayerData.h"
#include "game/player/RecordText.h"
#include "game/snake/SObj_Char.h"
#include "game/snake/SnakeCtrl.h"
#include "game/snake/SnakeHead.h"
#include "platform/Assets.h"
#include "platform/Button.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/headless/ScriptedInput.h"
#include "scene/GameScene.h"

namespace fs = std::filesystem;

namespace {

// What a random player does on a frame where it acts, and how often (out of the sum of the weights).
struct Act {
    const char* token;  // an input-script action, or nullptr for a tap on a button
    int weight;
};
constexpr Act kActs[] = {
    {"W", 6},       {"A", 6},       {"S", 6},       {"D", 6},   {"SWIPE_U", 3},
    {"SWIPE_D", 3}, {"SWIPE_L", 3}, {"SWIPE_R", 3}, {"ESC", 1}, {nullptr, 2},
};
// A player acts on about one frame in this many.
constexpr int kActEvery = 12;
// A level not over after this many frames is left for the next.
constexpr int kLevelFrames = 60 * 90;

struct Run {
    std::mt19937_64 rng;
    uint64_t seed = 0;
    int levels = 0, won = 0, failed = 0, timedOut = 0, checks = 0;
    long frames = 0;
    std::vector<int> playable;  // level ids whose asset loads

    int Below(int n) { return static_cast<int>(rng() % static_cast<uint64_t>(n)); }
};

[[noreturn]] void Broken(const Run& run, const std::string& what) {
    // The level's last log lines tell what led there.
    const auto& lines = engine::Log::Entries();
    for (size_t i = lines.size() > 8 ? lines.size() - 8 : 0; i < lines.size(); ++i)
        std::fprintf(stderr, "soak:   log: %s\n", lines[i].message.c_str());
    std::fprintf(stderr, "soak: BROKEN after %d levels (seed %llu, level %s): %s\n", run.levels,
                 static_cast<unsigned long long>(run.seed), PlayerData::instance()->CurLevelName().c_str(),
                 what.c_str());
    std::exit(1);
}

void Require(Run& run, bool holds, const std::string& what) {
    ++run.checks;
    if (!holds) Broken(run, what);
}

template <class T>
void CheckPool(Run& run, const char* name, const std::vector<T*>& pool,
               const std::set<const void*>& onBoard) {
    std::set<const void*> seen;
    for (T* e : pool) {
        Require(run, e != nullptr, std::string(name) + ": an empty slot in the pool");
        Require(run, seen.insert(e).second, std::string(name) + ": an element is pooled twice");
        Require(run, !onBoard.count(e), std::string(name) + ": an element is pooled and on the board");
        Require(run, !e->gameObject().activeSelf(), std::string(name) + ": a pooled element is shown");
    }
}

// The board, the pools and the profile agree with each other.
void CheckConsistency(Run& run) {
    MapManager* map = MapManager::instance();
    Require(run, map != nullptr, "there is a board");
    const auto& level = map->levelInfo();
    if (level) {
        std::set<std::string> free;
        for (const auto& key : map->emptyPosKey) {
            Require(run, free.insert(key).second, "the free cell " + key + " is listed twice");
            AxisPos p;
            Require(run,
                    AxisPos::TryParse(key, p) && p.xPos >= 0 && p.yPos >= 0 && p.xPos < level->width &&
                        p.yPos < level->height,
                    "the free cell " + key + " lies on the board");
            Require(run, !map->dictBrick.count(key), "the free cell " + key + " holds a brick");
            Require(run, !map->dictOther.count(key), "the free cell " + key + " holds an element");
        }
        Require(run, free.size() + map->dictBrick.size() <= level->cells(),
                "no more cells taken than there are");
    }
    std::set<const void*> onBoard;
    for (const auto& [key, brick] : map->dictBrick) {
        Require(run, brick->GetKey() == key, "the brick listed at " + key + " lies there");
        Require(run, brick->count > 0, "the brick at " + key + " still has a number");
        Require(run, brick->gameObject().activeSelf(), "the brick at " + key + " is shown");
        onBoard.insert(brick);
    }
    for (const auto& [key, element] : map->dictOther)
        onBoard.insert(element);
    CheckPool(run, "bricks", map->poolBricks, onBoard);
    CheckPool(run, "foods", map->poolFoods, onBoard);
    CheckPool(run, "random foods", map->poolRandomFoods, onBoard);
    CheckPool(run, "coins", map->poolCoins, onBoard);

    PlayerData* profile = PlayerData::instance();
    Require(run, profile->Coin() >= 0, "the coins are not negative");
    Require(run, profile->sumStarCount() >= 0 && profile->sumStarCount() <= 150,
            "the star total is in range");
    for (int id : run.playable) {
        const int stars = profile->GetLevelStar(std::to_string(id));
        Require(run, stars >= -1 && stars <= 3, "level " + std::to_string(id) + " holds 0 to 3 stars");
    }
    if (SnakeCtrl::instance && SnakeCtrl::instance->head)
        Require(run, SnakeCtrl::instance->head->bodyCount >= 0, "the body count is not negative");
}

// The level's log holds no error, and the profile as the disk holds it is the one in play: what a sudden end
// of the game at this moment would leave.
void CheckLogAndDisk(Run& run, const fs::path& data) {
    for (const auto& line : engine::Log::Entries())
        Require(run, line.level != engine::LogLevel::Error, "an error line: " + line.message);
    std::string why;
    std::vector<std::string> mended;
    auto members = [&](const std::string& record) {
        auto read = QxTool::ReadRecordText(record, why, mended);
        Require(run, read.has_value(), "the profile reads back: " + why);
        return *read;
    };
    // No store on disk yet: nothing has been saved, as nothing of the progress has changed.
    std::string stored = "{}";
    if (const auto text = engine::ReadFileText(data / engine::Preferences::kFileName)) {
        auto store = nlohmann::json::parse(*text, nullptr, false);
        Require(run, store.is_object() && store["strings"].is_object(), "the store on disk reads back");
        if (store["strings"]["PlayerData"].is_string())
            stored = store["strings"]["PlayerData"].get<std::string>();
    }
    const auto onDisk = members(stored);
    PlayerData* profile = PlayerData::instance();
    const auto inPlay = members(profile->GetSaveString());
    for (ED_Player e : {ED_Player::Coin, ED_Player::LevelStars, ED_Player::FeverInfo, ED_Player::UnlockChar,
                        ED_Player::ItemLevels}) {
        const std::string name = QxTool::EnumInfo<ED_Player>::Name(e);
        auto disk = onDisk.find(name);
        const std::string saved = disk == onDisk.end() ? profile->GetDefaultValue(e) : disk->second;
        Require(run, saved == inPlay.at(name),
                "the profile's " + name + " on disk is the one in play (\"" + saved + "\" on disk, \"" +
                    inPlay.at(name) + "\" in play)");
    }
}

// A random script for one level: an action on about one frame in kActEvery.
std::string RandomScript(Run& run, std::vector<int>& tapFrames) {
    int total = 0;
    for (const Act& a : kActs)
        total += a.weight;
    std::string script;
    for (int frame = 1; frame <= kLevelFrames; ++frame) {
        if (run.Below(kActEvery) != 0) continue;
        int pick = run.Below(total);
        const Act* act = kActs;
        while (pick >= act->weight)
            pick -= (act++)->weight;
        if (!act->token) {
            tapFrames.push_back(frame);
            continue;
        }
        script += std::to_string(frame) + ":" + act->token + " ";
    }
    return script;
}

void TapSomething(Run& run, engine::Scene& scene) {
    std::vector<engine::Button*> buttons;
    for (engine::Button* b : scene.FindObjectsOfType<engine::Button>())
        if (b->interactable && b->isActiveAndEnabled()) buttons.push_back(b);
    if (!buttons.empty()) buttons[static_cast<size_t>(run.Below(static_cast<int>(buttons.size())))]->Click();
}

// Starts the next level the way a player may: another level, the same one again, or the next one.
void NextLevel(Run& run) {
    FlowManager& flow = *FlowManager::instance();
    const int how = run.Below(4);
    if (how == 0 && flow.modelLevel)
        flow.ReStart();
    else if (how == 1 && flow.CurSmallNum >= 1 && flow.CurSmallNum < 10 &&
             std::count(run.playable.begin(), run.playable.end(),
                        FlowManager::LevelId(flow.CurBigNum, flow.CurSmallNum + 1)))
        flow.PlayNextLevel();
    else
        flow.PlayLevel(run.playable[static_cast<size_t>(run.Below(static_cast<int>(run.playable.size())))]);
}

// The flow is looked up on every frame: a tap may start the hint's route, whose scene is built afresh.
void PlayOne(Run& run, engine::Scene& scene) {
    std::vector<int> taps;
    engine::ScriptedInput input;
    std::string error;
    if (!input.Parse(RandomScript(run, taps), error)) Broken(run, "the soak's own script: " + error);
    size_t nextTap = 0;
    for (int frame = 1; frame <= kLevelFrames; ++frame) {
        input.Apply(frame, scene);
        if (nextTap < taps.size() && taps[nextTap] == frame) {
            TapSomething(run, scene);
            ++nextTap;
        }
        engine::StepFrame();
        ++run.frames;
        const E_FlowState state = FlowManager::instance()->curState;
        if (state == E_FlowState::Success || state == E_FlowState::Failed) {
            (state == E_FlowState::Success ? run.won : run.failed) += 1;
            return;
        }
    }
    ++run.timedOut;
}
}  // namespace

int main(int argc, char** argv) {
    double minutes = 1.0;
    int maxLevels = -1;
    Run run;
    run.seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--minutes")
            minutes = std::stod(argv[i + 1]);
        else if (flag == "--levels")
            maxLevels = std::stoi(argv[i + 1]);
        else if (flag == "--seed")
            run.seed = std::stoull(argv[i + 1]);
        else {
            std::fprintf(stderr, "usage: snake_soak [--minutes M | --levels N] [--seed S]\n");
            return 2;
        }
    }
    run.rng.seed(run.seed);

    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    engine::Assets::SetRoot(engine::Assets::FindRoot(exe.parent_path()));
    std::string error;
    if (!GlobalParms::Load(error) || !SObj_Char::Load(error)) {
        std::fprintf(stderr, "soak: %s\n", error.c_str());
        return 2;
    }
    const fs::path data = fs::temp_directory_path() / ("snake-soak-" + std::to_string(::getpid()));
    engine::Preferences::Open(data);
    engine::Random::InitState(run.seed);
    for (int id = 1; id <= 50; ++id)
        if (ModelResLevel* row = StaticResLevel::GetModel(std::to_string(id));
            row && engine::Assets::Exists(row->AssetPath()))
            run.playable.push_back(id);
    if (run.playable.empty()) {
        std::fprintf(stderr, "soak: no level to play\n");
        return 2;
    }
    std::printf("soak: seed %llu, %zu levels to play\n", static_cast<unsigned long long>(run.seed),
                run.playable.size());
    std::fflush(stdout);

    engine::Scene& scene = StartGameScene();
    FlowManager::instance()->PlayLevel(run.playable[0]);
    const auto start = std::chrono::steady_clock::now();
    auto elapsed = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60.0;
    };
    while (maxLevels < 0 ? elapsed() < minutes : run.levels < maxLevels) {
        PlayOne(run, scene);
        ++run.levels;
        CheckConsistency(run);
        CheckLogAndDisk(run, data);
        engine::Log::Clear();  // a long run keeps no log
        NextLevel(run);
        engine::StepFrame();
        CheckConsistency(run);
    }
    std::printf(
        "soak: %d levels in %.1f minutes (%d won, %d failed, %d left unfinished), %ld frames, %d checks: "
        "clean\n",
        run.levels, elapsed(), run.won, run.failed, run.timedOut, run.frames, run.checks);
    fs::remove_all(data, ec);
    return 0;
}
