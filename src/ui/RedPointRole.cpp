#include "ui/RedPointRole.h"

#include <string>

#include "data/SObj_Char.h"
#include "player/PlayerData.h"

void RedPointRole::OnEnable() {
    // The animator starts from rest when shown again: the dot takes up the state it last played.
    if (anim && !mPlayed.empty()) anim->Play(mPlayed);
    // Looks now, then every repeatTime seconds while shown.
    Refresh();
    // The engine drops a component's calls with it, so the call may hold the component itself.
    InvokeRepeating([this] { Refresh(); }, repeatTime, repeatTime);
}

void RedPointRole::OnDisable() {
    CancelInvoke();
}

void RedPointRole::Refresh() {
    const int coin = PlayerData::instance()->Coin();
    if (!anim || coin == preCoin) return;
    preCoin = coin;
    const SObj_Char* chars = SObj_Char::instance();
    for (int i = 0; i < chars->Count(); ++i) {
        const _StructChar row = chars->GetCharByIndex(i);
        if (!row.IsUnlock() && row.price <= preCoin) {
            Play("UI_RedPointTip");
            return;
        }
    }
    Play("UI_RedPointIdle");
}

void RedPointRole::Play(const std::string& state) {
    mPlayed = state;
    anim->Play(state);
}
