#pragma once

#include "framework/Singleton.h"

// Fever mode: clearing every brick of a level showers the board with coins, once per level and profile.
class FeverManager : public Singleton<FeverManager> {
  public:
    void EnterFever();
};
