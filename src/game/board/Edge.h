#pragma once

#include "game/board/Element.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

// The board's border: a rectangle the size of the board. Running into it kills the snake.
class Edge : public Element {
  public:
    engine::Ref<engine::GameObject> camPos;
    int width = 2;
    int height = 2;

    void Init(int w, int h);
    bool IsOutRange(AxisPos axis) const;
    ResType ElementType() const override { return ResType::Edge; }
    void OnCollision() override;
};
