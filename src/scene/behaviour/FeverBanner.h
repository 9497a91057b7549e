#pragma once

#include <string>

#include "game/flow/E_FlowState.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace engine {
class Text;
}

// Sits on the HUD and listens to the fever manager: when fever starts, a banner with the coins it placed
// pops over the board, with a flash and a burst of coins, for a moment (its view switches itself off). It
// takes no taps and stops nothing; a new start of a level or the menu takes it away.
class FeverBanner : public engine::Component {
  public:
    static inline engine::Ref<FeverBanner> instance;

    // The banner, its flash and its burst: switched on afresh for each fever.
    engine::Ref<engine::GameObject> view;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> coins;

    // What the banner says while it shows ("Fever! +12" in the run's language), "" while it is off.
    std::string ShownText() const;
    void OnFever(int placedCoins);
    void OnState(E_FlowState state);

  protected:
    void Awake() override { instance = engine::Ref<FeverBanner>(this); }
    void Start() override;
};
