#pragma once

#include "game/snake/TimedAura.h"

// Magnet: at every cell boundary it pulls in the food, coins and items around the head.
class SI_Magnet : public TimedAura {
  public:
    void OnUse() override;

  protected:
    int AbilitySeconds() const override;
};
