#pragma once

#include <string>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Object.h"

// A notification dot that pulses (`tipName`) while the player can afford something behind its button. It
// looks again when shown and every `repeatTime` seconds, and only when the coin balance has changed since it
// last looked.
class RedPoint : public engine::Component {
  public:
    engine::Ref<engine::Animator> anim;
    std::string tipName = "UI_RedPointTip";
    float repeatTime = 5.0f;
    int preCoin = 0;

    void Refresh();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    // Whether `coin` buys something this dot stands for.
    virtual bool CanAfford(int coin) const = 0;

  private:
    void Play(const std::string& state);
    std::string mPlayed;
};
