#pragma once

#include <vector>

#include "game/flow/E_FlowState.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

// The background of the part being played: one object per part (element i for part i + 1), switched only
// when a level of another part starts.
class UIGameBG : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> gosBg;
    // The part whose background shows; -1 before the first level.
    int preNum = -1;

    void Instance_EventOnState(E_FlowState state);

  protected:
    void Start() override;
};
