/*
 * Keeps the scene's board manager in a slot and gives it the level to build. Both loading calls
 * store the model before any rebuild starts, and ResetMap then clears the run.
 */
#include "board/MapManager.h"

#include "flow/GamePlayManager.h"
#include "platform/Scene.h"
#include "platform/Statics.h"
#include "platform/VisualStateMachine.h"

namespace {
engine::Ref<MapManager>& Slot() {
    static engine::Ref<MapManager> slot;
    ENGINE_REGISTER_STATIC_RESET([] { Slot() = engine::Ref<MapManager>(); });
    return slot;
}
}  // namespace

MapManager* MapManager::instance() {
    // An empty slot is searched again on the next call, so a manager that appears later is found.
    if (!Slot()) Slot() = engine::Ref<MapManager>(engine::Scene::Active().FindObjectOfType<MapManager>());
    return Slot().get();
}

void MapManager::LoadMap(ModelResLevel* level) {
    model = level;
    ResetMap();
}

void MapManager::LoadMapByFsm(ModelResLevel* level) {
    model = level;
    if (pmFSM)
        pmFSM->SetState("RotMap");
    else
        Load();
}

void MapManager::ResetMap() {
    // The run counters are cleared once the board has been built.
    GamePlayManager::ResetGame();
}
