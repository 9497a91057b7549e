#pragma once

#include "game/board/Element.h"

// A food placed by the level: shows its number when eaten; the snake does not grow from it.
class Food : public Element {
  public:
    int num = 1;

    void Init(const ElementInfo& info) override;
    void OnCollision() override;
};
