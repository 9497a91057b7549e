#include "ui/RedPointItem.h"

#include <string>

#include "data/StaticResItem.h"
#include "player/PlayerData.h"

void RedPointItem::OnEnable() {
    // The animator starts from rest when shown again: the dot takes up the state it last played.
    if (anim && !mPlayed.empty()) anim->Play(mPlayed);
    // Looks now, then every repeatTime seconds while shown.
    Refresh();
    // The engine drops a component's calls with it, so the call may hold the component itself.
    InvokeRepeating([this] { Refresh(); }, repeatTime, repeatTime);
}

void RedPointItem::OnDisable() {
    CancelInvoke();
}

void RedPointItem::Refresh() {
    const int coin = PlayerData::instance()->Coin();
    if (!anim || coin == preCoin) return;
    preCoin = coin;
    for (const ModelResItem& item : StaticResItem::instance()->dictModel) {
        if (item.CheckCanUpgrade(preCoin)) {
            Play(tipName);
            return;
        }
    }
    Play("UI_RedPointIdle");
}

void RedPointItem::Play(const std::string& state) {
    mPlayed = state;
    anim->Play(state);
}
