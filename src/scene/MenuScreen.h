#pragma once

#include "flow/E_FlowState.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

// The screen of the menu state ("UILevelCtrl") until the level selection exists: it shows itself whenever
// the flow enters the menu, and its play button goes on with the first level not yet won.
class MenuScreen : public engine::Component {
  public:
    engine::Ref<engine::GameObject> goParent;

    void OnState(E_FlowState state);
    void BtnPlay();
    // The level that play goes on with: the first one in order that is open and not won yet; the level last
    // played when every open level is won.
    static int NextLevelId();

  protected:
    void Start() override;
};
