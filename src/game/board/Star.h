#pragma once

#include "game/board/Element.h"

// One of the level's three stars.
class Star : public Element {
  public:
    AxisPos curAxisPos;

    void Init(AxisPos pos);
    ResType ElementType() const override { return ResType::Star; }
    AxisPos GetAxisPos() const override { return curAxisPos; }
    void OnCollision() override;
};
