#pragma once

#include "game/snake/TimedAura.h"

// Lightning: at every cell boundary it strikes the bricks around the head.
class SI_Lightning : public TimedAura {
  public:
    void OnUse() override;

  protected:
    int AbilitySeconds() const override;
};
