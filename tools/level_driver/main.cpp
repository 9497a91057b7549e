// A level run that a planner steers one step at a time: the same set-up and frames as a headless run of
// snakegame, with the whole board state printed on request. The level tool's solver talks to it through
// stdin and stdout, one command and one JSON line at a time, and records the keys it presses as an --input
// script that the real game replays.
//
// Usage: snake_level_driver --level N [--level-file PATH] --seed S --data-dir DIR [--assets DIR] [--params
// PATH] Commands (one a line):
//   press W|A|S|D   press the key on the next frame
//   step            run one frame
//   until_check     run frames until the head takes its next check step (it moves or rams), the run leaves
//                   play, or 2000 frames have passed
//   state           print the state
//   quit
// After each of step, until_check and state, one JSON line describes the run.

#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "game/board/Brick.h"
#include "game/board/Door.h"
#include "game/board/Edge.h"
#include "game/board/FoodRandom.h"
#include "game/board/LevelInfo.h"
#include "game/board/MapManager.h"
#include "game/board/Star.h"
#include "game/data/GlobalParms.h"
#include "game/data/StaticLanguage.h"
#include "game/data/StaticResItem.h"
#include "game/data/StaticResLevel.h"
#include "game/flow/FlowManager.h"
#include "game/items/Item.h"
#include "game/items/ItemCreater.h"
#include "game/items/SI_Lightning.h"
#include "game/items/SI_Magnet.h"
#include "game/snake/SnakeBody.h"
#include "game/snake/SnakeCtrl.h"
#include "game/snake/SnakeHead.h"
#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/FrameLoop.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/headless/HeadlessBackend.h"
#include "scene/GameScene.h"

namespace {

using nlohmann::json;

json Cell(AxisPos p) {
    return json::array({p.xPos, p.yPos});
}

// A board element that is registered under its own cell (not a stale or pooled one).
bool Registered(const MapManager& map, const Element* e) {
    auto it = map.dictOther.find(e->GetKey());
    return it != map.dictOther.end() && it->second == e;
}

// What the item gives when taken now: its table row's value at the player's upgrade level.
int ItemValue(Item::Type t) {
    const ModelResItem* row = StaticResItem::GetModel(std::to_string(static_cast<int>(t)));
    return row ? row->Value() : 0;
}

json State(int frame) {
    json s;
    FlowManager* flow = FlowManager::TryInstance();
    MapManager* map = MapManager::instance();
    SnakeHead* head = SnakeCtrl::instance ? SnakeCtrl::instance->head.get() : nullptr;
    s["frame"] = frame;
    s["state"] = flow ? ToString(flow->curState) : "none";
    s["stars"] = flow ? flow->curStarCount() : 0;
    if (!map || !head) return s;
    s["width"] = map->edge ? map->edge->width : 0;
    s["height"] = map->edge ? map->edge->height : 0;
    s["head"] = Cell(head->curAxisPos);
    s["curDir"] = static_cast<int>(head->curDir);
    s["tmpDir"] = static_cast<int>(head->tmpDir);
    json queue = json::array();
    for (AxisDir d : head->listNextDir)
        queue.push_back(static_cast<int>(d));
    s["queue"] = queue;
    s["curFrame"] = head->curFrame;
    s["maxFrame"] = head->maxFrame;
    s["moving"] = head->frame != -1;
    s["blocked"] = head->isEnterDead;
    s["bodyCount"] = head->bodyCount;
    s["extendCount"] = head->extendCount;
    s["extraAtk"] = head->extraAtk;
    s["foodBonus"] = head->multipleFoodEffect;
    s["lightning"] = head->lightning ? head->lightning->lifeTime : 0.0f;
    s["magnet"] = head->magnet ? head->magnet->lifeTime : 0.0f;
    json body = json::array();
    for (SnakeBody* b = head->bodyBegin; b; b = b->next())
        body.push_back(json::array({b->curAxisPos.xPos, b->curAxisPos.yPos, static_cast<int>(b->dir)}));
    s["body"] = body;
    json bricks = json::array();
    for (const auto& [key, b] : map->dictBrick)
        bricks.push_back(json::array({b->GetAxisPos().xPos, b->GetAxisPos().yPos, b->count}));
    s["bricks"] = bricks;
    json stars = json::array();
    for (const auto* star : {&map->star01, &map->star02, &map->star03})
        if (*star && Registered(*map, star->get())) stars.push_back(Cell((*star)->curAxisPos));
    s["starCells"] = stars;
    s["door"] = map->door ? Cell(map->door->curAxisPos) : json();
    json foods = json::array();
    for (const auto& [key, e] : map->dictOther) {
        if (auto* f = dynamic_cast<FoodRandom*>(e); f && f->gameObject().activeSelf())
            foods.push_back(json::array({f->curAxisPos.xPos, f->curAxisPos.yPos, f->life.timeparm}));
    }
    s["foods"] = foods;
    json items = json::array();
    if (ItemCreater::instance) {
        for (Item* item : ItemCreater::instance->curItems) {
            if (!Registered(*map, item)) continue;
            items.push_back(
                json::array({item->curAxisPos.xPos, item->curAxisPos.yPos, static_cast<int>(item->iTp),
                             ItemValue(item->iTp), item->life.timeparm, item->gameObject().activeSelf()}));
        }
    }
    s["items"] = items;
    return s;
}

std::optional<engine::KeyCode> Key(const std::string& name) {
    if (name == "W") return engine::KeyCode::W;
    if (name == "A") return engine::KeyCode::A;
    if (name == "S") return engine::KeyCode::S;
    if (name == "D") return engine::KeyCode::D;
    return std::nullopt;
}

struct Options {
    int level = 1;
    std::string levelFile, assets, params, dataDir;
    uint64_t seed = 1;
};

bool Parse(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (i + 1 >= argc) {
            error = a + " needs a value";
            return false;
        }
        std::string v = argv[++i];
        try {
            if (a == "--level")
                o.level = std::stoi(v);
            else if (a == "--seed")
                o.seed = std::stoull(v);
            else if (a == "--level-file")
                o.levelFile = v;
            else if (a == "--assets")
                o.assets = v;
            else if (a == "--params")
                o.params = v;
            else if (a == "--data-dir")
                o.dataDir = v;
            else {
                error = "unknown option " + a;
                return false;
            }
        } catch (const std::exception&) {
            error = a + " needs a number, not \"" + v + "\"";
            return false;
        }
    }
    if (o.dataDir.empty()) {
        error = "--data-dir is required (the run keeps a profile there)";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!Parse(argc, argv, o, error)) {
        std::cerr << "snake_level_driver: " << error << "\n";
        return 2;
    }
    // The same set-up as snakegame's RunGame, in the same order, so that a seed gives the same run.
    engine::Log::SetEcho(true);
    engine::Log::SetEchoLevel(engine::LogLevel::Warning);
    const std::filesystem::path assets(o.assets.empty() ? std::string(SNAKE_SOURCE_ASSETS) : o.assets);
    engine::Assets::SetRoot(assets);
    if (!o.params.empty()) {
        engine::Assets::Override(GlobalParms::PATH, o.params);
        if (!GlobalParms::LoadAsset(error)) {
            std::cerr << "snake_level_driver: --params: " << error << "\n";
            return 2;
        }
    }
    engine::Random::InitState(o.seed);
    engine::Preferences::Open(o.dataDir);
    engine::Application::systemLanguage("en_GB.UTF-8");
    StaticLanguage::SetRunOverride(StaticLanguage::LangType::EN);
    ModelResLevel* row = StaticResLevel::GetModel(std::to_string(o.level));
    if (!row) {
        std::cerr << "snake_level_driver: the level table has no level " << o.level << "\n";
        return 2;
    }
    if (!o.levelFile.empty()) engine::Assets::Override(row->AssetPath(), o.levelFile);
    std::shared_ptr<const LevelInfo> level = LevelInfo::Load(row->AssetPath(), &error);
    if (!level) {
        std::cerr << "snake_level_driver: " << error << "\n";
        return 2;
    }
    engine::HeadlessBackend backend;
    StartGameScene();
    if (FlowManager* flow = FlowManager::instance()) flow->PlayLevel(o.level, level);

    // The game's own frame loop, one frame at a time, with this frame's key pressed as the scripted input
    // presses it: last frame's key comes up, this frame's goes down.
    std::optional<engine::KeyCode> pending, held;
    engine::FrameLoop loop(&backend);
    loop.frameInput([&](int) {
        if (held) engine::Input::ReleaseKey(*held);
        held = pending;
        if (pending) engine::Input::PressKey(*pending);
        pending.reset();
    });
    auto stepFrame = [&] { loop.Run(1); };
    auto frameNow = [&] { return loop.framesRun(); };
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line == "quit") break;
        if (line.rfind("press ", 0) == 0) {
            pending = Key(line.substr(6));
            if (!pending) std::cout << json{{"error", "unknown key in: " + line}}.dump() << std::endl;
            continue;
        }
        if (line == "step") {
            stepFrame();
        } else if (line == "until_check") {
            SnakeHead* head = SnakeCtrl::instance ? SnakeCtrl::instance->head.get() : nullptr;
            const int check = GlobalParms::GetInt("charCheckFrame");
            for (int n = 0; n < 2000; ++n) {
                stepFrame();
                FlowManager* flow = FlowManager::TryInstance();
                if (!flow || !flow->isPlaying() || !head) break;
                if (head->curFrame == check && head->frame != -1 && !head->isEnterDead) break;
                if (head->isEnterDead) break;
            }
        } else if (line != "state") {
            std::cout << json{{"error", "unknown command: " + line}}.dump() << std::endl;
            continue;
        }
        std::cout << State(frameNow()).dump() << std::endl;
    }
    loop.Stop();
    return 0;
}
