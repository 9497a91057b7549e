#include "ui/RedPoint.h"

#include <string>

#include "game/player/PlayerData.h"

void RedPoint::OnEnable() {
    // The animator starts from rest when shown again: the dot takes up the state it last played.
    if (anim && !mPlayed.empty()) anim->Play(mPlayed);
    // Looks now, then at every change of the balance while shown: no timer wakes the screen at rest.
    Refresh();
    StopListening();
    engine::Ref<RedPoint> self(this);
    mSubscription = PlayerData::instance()->eventOnCoin.Add([self](int) {
        if (self) self->Refresh();
    });
}

void RedPoint::OnDisable() {
    StopListening();
}

void RedPoint::OnDestroy() {
    StopListening();
}

void RedPoint::StopListening() {
    if (mSubscription) PlayerData::instance()->eventOnCoin.Remove(mSubscription);
    mSubscription = 0;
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
