#pragma once

#include <string>

#include "game/board/Element.h"
#include "game/board/TimedLife.h"
#include "platform/Animator.h"

// A coin: pays when taken, lives for a limited time once visible. A coin hidden under a brick waits,
// inactive, until the brick breaks.
class Coin : public Element {
  public:
    int num = 1;
    AxisPos pos;
    engine::Ref<engine::Animator> anim;
    TimedLife life;

    // Places the coin without showing it: the board shows it unless a brick covers the cell.
    void Init(const std::string& keyPos, int n);
    ResType ElementType() const override { return ResType::Coin; }
    AxisPos GetAxisPos() const override { return pos; }
    void OnCollision() override;
    void Hide();
    void OnUpdate();

  protected:
    void OnEnable() override { life.Begin("coinLifeMinTime", "coinLifeMaxTime"); }
    void Start() override;
};
