#pragma once

#include "game/flow/E_FlowState.h"
#include "platform/Component.h"

// Sits on the HUD's panel: whenever a level starts, however it was started (a tile, the next button, the
// debug panel, the command line), the HUD becomes the current panel and the screen that was current goes.
class HudFollowsPlay : public engine::Component {
  public:
    void OnState(E_FlowState state);

  protected:
    void Start() override;
};
