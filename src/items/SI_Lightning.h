#pragma once

#include "items/TimedAura.h"

// Lightning: at every cell boundary it strikes the bricks around the head.
class SI_Lightning : public TimedAura {
  public:
    void OnUse();

  protected:
    int AbilitySeconds() const override;
};
