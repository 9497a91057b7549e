/*
 * Writes the balance on enable and again at each change event; the subscription lasts from Start
 * to destruction, also while hidden.
 */
#include "ui/UICoin.h"

#include <string>

#include "game/player/PlayerData.h"
#include "platform/GameObject.h"

void UICoin::OnEnable() {
    if (txtCoin) txtCoin->text(std::to_string(PlayerData::instance()->Coin()));
}

void UICoin::Start() {
    engine::Ref<UICoin> self(this);
    mSubscription = PlayerData::instance()->eventOnCoin.Add([self](int count) {
        if (self) self->OnCoin(count);
    });
}

void UICoin::OnDestroy() {
    if (mSubscription) PlayerData::instance()->eventOnCoin.Remove(mSubscription);
}

void UICoin::OnCoin(int count) {
    // A change skipped here is not lost, because OnEnable reads the balance afresh.
    if (!gameObject().activeInHierarchy()) return;
    if (txtCoin) txtCoin->text(std::to_string(count));
}
