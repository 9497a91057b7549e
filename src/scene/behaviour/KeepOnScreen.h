#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

// Keeps a floating text inside the screen, and under the HUD's top bar: a text shown by a piece at the
// board's edge, or rising from the HUD's coin counter, is moved in just enough to be read whole.
class KeepOnScreen : public engine::Component {
  public:
    float margin = 8.0f;
    // While shown, the texts stay below this object (the HUD's top bar).
    engine::Ref<engine::GameObject> below;

  protected:
    void LateUpdate() override;
};
