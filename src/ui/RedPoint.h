#pragma once

#include <string>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Object.h"

// A notification dot that pulses (`tipName`) while the player can afford something behind its button. It
// looks again when shown and at every change of the coin balance while shown, and only when the balance
// differs from what it last looked at.
class RedPoint : public engine::Component {
  public:
    engine::Ref<engine::Animator> anim;
    std::string tipName = "UI_RedPointTip";
    int preCoin = 0;

    void Refresh();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Whether `coin` buys something this dot stands for.
    virtual bool CanAfford(int coin) const = 0;

  private:
    void Play(const std::string& state);
    void StopListening();
    std::string mPlayed;
    engine::Event<int>::Token mSubscription = 0;
};
