#pragma once

#include "game/flow/E_FlowState.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

// The pause panel: shows itself when the flow pauses and hides itself through its buttons. The component's
// own object is the panel registered as current; goParent is what shows.
class UIGamePausePanel : public engine::Component {
  public:
    engine::Ref<engine::GameObject> goParent;

    void OnPause(E_FlowState state);
    void BtnContinue();
    void BtnRestart();
    void BtnBackMenu();

  protected:
    void Start() override;
};
