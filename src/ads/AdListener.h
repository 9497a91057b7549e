#pragma once

#include "game/flow/E_FlowState.h"
#include "platform/Component.h"

// Links the ads to the flow of play: the banner shows on pause and hides when a level starts, restarts or the
// menu opens; a lost level asks for an interstitial, or else shows the banner.
class AdListener : public engine::Component {
  public:
    void OnState(E_FlowState e);
    // An interstitial if one may show, else the banner.
    void CheckAd();

  protected:
    void Start() override;
};
