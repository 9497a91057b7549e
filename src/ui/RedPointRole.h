#pragma once

#include "ui/RedPoint.h"

// The dot on the characters button: a locked character is affordable.
class RedPointRole : public RedPoint {
  protected:
    bool CanAfford(int coin) const override;
};
