#pragma once

#include "game/board/Element.h"
#include "game/board/TimedLife.h"
#include "platform/Animator.h"

// A food placed at random on a free cell for a limited time; the snake grows when it eats one.
class FoodRandom : public Element {
  public:
    AxisPos curAxisPos;
    engine::Ref<engine::Animator> anim;
    TimedLife life;

    void Init(AxisPos pos);
    ResType ElementType() const override { return ResType::Food; }
    AxisPos GetAxisPos() const override { return curAxisPos; }
    void OnCollision() override;
    // Leaves the board; the board owes a replacement.
    void Hide();
    void OnUpdate();

  protected:
    void OnEnable() override { life.Begin("foodLifeMinTime", "foodLifeMaxTime"); }
    void Start() override;
};
