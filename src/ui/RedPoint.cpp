#include "ui/RedPoint.h"

#include <string>

#include "game/player/PlayerData.h"

void RedPoint::OnEnable() {
    // The animator starts from rest when shown again: the dot takes up the state it last played.
    if (anim && !mPlayed.empty()) anim->Play(mPlayed);
    // Looks now, then every repeatTime seconds while shown.
    Refresh();
    // The engine drops a component's calls with it, so the call may hold the component itself.
    InvokeRepeating([this] { Refresh(); }, repeatTime, repeatTime);
}

void RedPoint::OnDisable() {
    CancelInvoke();
}

void RedPoint::Refresh() {
    const int coin = PlayerData::instance()->Coin();
    if (!anim || coin == preCoin) return;
    preCoin = coin;
    Play(CanAfford(preCoin) ? tipName : "UI_RedPointIdle");
}

void RedPoint::Play(const std::string& state) {
    mPlayed = state;
    anim->Play(state);
}
