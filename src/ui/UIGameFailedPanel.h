#pragma once

#include "game/flow/E_FlowState.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

// The failed panel: shows itself "uiFailWaitShowTime" seconds of game time after the snake died, so the
// death is seen first. It belongs to the failed state: leaving it, however, cancels a show still waiting and
// hides the panel.
class UIGameFailedPanel : public engine::Component {
  public:
    engine::Ref<engine::GameObject> goParent;

    void Show(E_FlowState state);
    void Show();
    void BtnRestart();
    void BtnBackMenu();

  protected:
    void Start() override;
};
