#pragma once

#include "platform/Component.h"

// Keeps a floating text inside the screen: a text shown by a piece at the board's edge is moved in just
// enough to be read whole.
class KeepOnScreen : public engine::Component {
  public:
    float margin = 8.0f;

  protected:
    void LateUpdate() override;
};
