#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

class ModelResLevel;
namespace engine {
class VisualStateMachine;
}

// The board: builds a level from its asset and owns what stands on it.
class MapManager : public engine::Component {
  public:
    static MapManager* instance();

    // Rebuilds the board at once.
    void LoadMap(ModelResLevel* level);
    // Rebuilds the board through the board transition "RotMap", which ends by calling Load.
    void LoadMapByFsm(ModelResLevel* level);
    void Load() { ResetMap(); }
    void ResetMap();

    ModelResLevel* model = nullptr;
    engine::Ref<engine::VisualStateMachine> pmFSM;
};
