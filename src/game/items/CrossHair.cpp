#include "game/items/CrossHair.h"

#include "framework/ActivePoolManager.h"
#include "game/board/Brick.h"
#include "game/board/MapManager.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/VisualStateMachine.h"

namespace {
// A brick still standing on the board (not broken since it was chosen, not reused on another board).
bool OnBoard(MapManager& map, Brick* b) {
    return b && b->gameObject().activeSelf() && map.GetBrick(b->GetAxisPos()) == b;
}
}  // namespace

void CrossHair::Init(engine::Vec3 startPos, int count) {
    targets.clear();
    MapManager* map = MapManager::instance();
    if (!map) return;
    std::vector<Brick*> bricks = map->GetAllBricks();
    // A brick that covers the door or a star is always freed first.
    for (auto it = bricks.begin(); it != bricks.end(); ++it) {
        if (map->HasStarOrDoor((*it)->GetAxisPos())) {
            targets.push_back(*it);
            bricks.erase(it);
            break;
        }
    }
    while (static_cast<int>(targets.size()) < count && !bricks.empty()) {
        auto index = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(bricks.size())));
        targets.push_back(bricks[index]);
        bricks.erase(bricks.begin() + static_cast<std::ptrdiff_t>(index));
    }

    QxTool::ActivePoolManager* pools = QxTool::ActivePoolManager::instance();
    std::erase_if(mFlying,
                  [](const engine::Ref<engine::GameObject>& go) { return !go || !go->activeSelf(); });
    for (size_t i = 0; i < targets.size(); ++i) {
        engine::GameObject* go = pools ? pools->Spawn(kPoolName) : nullptr;
        auto* fsm = go ? go->GetComponent<engine::VisualStateMachine>() : nullptr;
        if (!fsm) {
            engine::Log::Error(std::string("CrossHair: the pool \"") + kPoolName +
                               "\" gave no crosshair with a state machine");
            return;
        }
        if (go->childCount() > 0) go->GetChild(0)->position(startPos);
        fsm->SetVector("startPos", startPos);
        fsm->SetVector("toPos", targets[i]->centerPos());
        fsm->SetInt("index", static_cast<int>(i));
        go->SetActive(true);
        mFlying.emplace_back(go);
    }
}

void CrossHair::Request(engine::VisualStateMachine& f) {
    const int index = f.GetInt("index");
    // A later release may have replaced the list while this crosshair flew: an index beyond it, or a brick
    // that has left the board since, is skipped.
    MapManager* map = MapManager::instance();
    if (map && index >= 0 && index < static_cast<int>(targets.size()) &&
        OnBoard(*map, targets[static_cast<size_t>(index)]))
        targets[static_cast<size_t>(index)]->OnBomb();
    f.gameObject().SetActive(false);
}

void CrossHair::Reset() {
    targets.clear();
    for (const auto& go : mFlying)
        if (go) go->SetActive(false);
    mFlying.clear();
}
