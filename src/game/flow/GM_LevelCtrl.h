#pragma once

#include <vector>

#include "game/flow/E_FlowState.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

class GM_Level;

// The debug level panel for designers and testers: a row per level of the level table that starts it
// directly, and buttons that give coins or win the running level. It hides while a level is played and shows
// (refreshed) in every other state.
class GM_LevelCtrl : public engine::Component {
  public:
    engine::Ref<GM_Level> prbLevel;
    engine::Ref<engine::GameObject> parent;
    std::vector<engine::Ref<GM_Level>> levels;

    void Refresh();
    void Instance_EventOnState(E_FlowState state);

  protected:
    void Start() override;
};
