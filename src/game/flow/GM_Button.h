#pragma once

#include "platform/Component.h"

// A button of the debug level panel: 200 coins, or the running level won with three stars.
class GM_Button : public engine::Component {
  public:
    enum class Type { Coin100 = 0, ClearCurLevel = 1 };

    Type tp = Type::Coin100;

    void OnClick();
};
