/*
 * Stores the flipped option on a tap and draws the picture from that same value.
 */
#include "ui/UIGameCtrlSwitch.h"

#include "game/player/PlayerData.h"

void UIGameCtrlSwitch::OnEnable() {
    // Rereads the option, which may have changed while this was disabled.
    Refresh(PlayerData::instance()->IsShowUICtrl());
}

void UIGameCtrlSwitch::OnSwitch() {
    PlayerData* profile = PlayerData::instance();
    const bool on = !profile->IsShowUICtrl();
    profile->IsShowUICtrl(on);
    Refresh(on);
}

void UIGameCtrlSwitch::Refresh(bool on) {
    if (image) image->sprite(on ? sprOn : sprOff);
}
