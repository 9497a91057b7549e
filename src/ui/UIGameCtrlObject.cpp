/*
 * Follows the stored option through its change event.
 */
#include "ui/UIGameCtrlObject.h"

#include "game/player/PlayerData.h"

void UIGameCtrlObject::Start() {
    engine::Ref<UIGameCtrlObject> self(this);
    PlayerData* profile = PlayerData::instance();
    profile->eventOnUICtrl.Add([self](bool value) {
        if (self) self->OnSwitch(value);
    });
    // The group must match the option from the start, before any change is announced.
    OnSwitch(profile->IsShowUICtrl());
}

void UIGameCtrlObject::OnSwitch(bool value) {
    if (go) go->SetActive(value);
}
