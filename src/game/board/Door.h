#pragma once

#include "game/board/Element.h"

// The level's exit: entering it wins the level.
class Door : public Element {
  public:
    AxisPos curAxisPos;

    void Init(AxisPos pos);
    ResType ElementType() const override { return ResType::Door; }
    AxisPos GetAxisPos() const override { return curAxisPos; }
    void OnCollision() override;
};
