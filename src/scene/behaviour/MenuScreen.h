#pragma once

#include "game/flow/E_FlowState.h"
#include "platform/Component.h"

// Keeps the start screen's panel ("UILevelCtrl") in step with the flow: whenever the flow enters the menu,
// the panel shows and becomes the current panel, so that the back key there asks whether to quit.
class MenuScreen : public engine::Component {
  public:
    void OnState(E_FlowState state);

  protected:
    void Start() override;
};
