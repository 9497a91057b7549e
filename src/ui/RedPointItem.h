#pragma once

#include "ui/RedPoint.h"

// The dot on the upgrades button: an item upgrade is affordable.
class RedPointItem : public RedPoint {
  protected:
    bool CanAfford(int coin) const override;
};
