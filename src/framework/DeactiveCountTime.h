#pragma once

#include "platform/Component.h"

namespace QxTool {

// Switches its object off `activeTime` seconds after each activation (how pooled effects go back to their
// pool).
class DeactiveCountTime : public engine::Component {
  public:
    float timeParam = 0.0f;
    bool ignoreTimeScale = false;
    float activeTime = 1.0f;

  protected:
    void OnEnable() override { timeParam = 0.0f; }
    void Update() override;
};

}  // namespace QxTool
