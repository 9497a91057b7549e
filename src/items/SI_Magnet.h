#pragma once

#include "items/TimedAura.h"

// Magnet: at every cell boundary it pulls in the food, coins and items around the head.
class SI_Magnet : public TimedAura {
  public:
    void OnUse();

  protected:
    int AbilitySeconds() const override;
};
