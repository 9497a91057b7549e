#pragma once

#include "game/flow/E_FlowState.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Text.h"

// The HUD while a level is played: the three stars taken so far, a floating "+N" at the coin counter on
// every coin gain (the counter itself is a UICoin), the pause button, and which level this is.
class UIGamePlayPanel : public engine::Component {
  public:
    // A star icon is drawn only while its image is enabled.
    engine::Ref<engine::Image> imgStar01, imgStar02, imgStar03;
    engine::Ref<engine::Text> txtCoin;
    // The part and level being played, "2-3"; may be absent.
    engine::Ref<engine::Text> txtLevel;

    void OnStarAdd(int count);
    void OnRsset(E_FlowState state);
    void OnCoinAdd(int count);
    // Pauses a level being played; a lost or won level cannot be paused (it would let it play on).
    void BtnPause();
    void RefreshLevel();

  protected:
    void Start() override;

  private:
    void OnLevelState(E_FlowState state);
};
