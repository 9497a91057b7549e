#pragma once

#include "game/flow/E_FailReason.h"
#include "game/flow/E_FlowState.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Text.h"

// The failed panel: shows itself "uiFailWaitShowTime" seconds of game time after the snake died, so the
// death is seen first. It belongs to the failed state: leaving it, however, cancels a show still waiting and
// hides the panel.
class UIGameFailedPanel : public engine::Component {
  public:
    engine::Ref<engine::GameObject> goParent;
    // Says why the level was lost; set when the level is lost, before the panel shows.
    engine::Ref<engine::Text> txtReason;

    void Show(E_FlowState state);
    void Show();
    void OnFailed(E_FailReason reason);
    void BtnRestart();
    void BtnBackMenu();

  protected:
    void Start() override;
};
