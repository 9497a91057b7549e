#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Text.h"

// Shows the player's coin balance wherever it is placed; while hidden it ignores changes and catches up
// when shown again.
class UICoin : public engine::Component {
  public:
    engine::Ref<engine::Text> txtCoin;

    void OnCoin(int count);

  protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    int mSubscription = 0;
};
