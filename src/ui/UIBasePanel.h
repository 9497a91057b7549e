#pragma once

#include "platform/Component.h"

// A panel's sound and music buttons with nothing behind them yet (the volume switches do the work).
class UIBasePanel : public engine::Component {
  public:
    void BtnSound() {}
    void BtnMusic() {}
};
