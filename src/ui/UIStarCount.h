#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Text.h"

// Shows the sum of the best stars of every level, refreshed each time it is shown.
class UIStarCount : public engine::Component {
  public:
    engine::Ref<engine::Text> txtStar;

  protected:
    void OnEnable() override;
};
