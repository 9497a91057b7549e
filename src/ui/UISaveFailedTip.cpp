/*
 * Listens for failed saves of the preferences and shows a tip for the first one; mTold silences
 * this component for those that follow.
 */
#include "ui/UISaveFailedTip.h"

#include "platform/Object.h"
#include "platform/Preferences.h"
#include "ui/UIMessages.h"
#include "ui/UIPopupCtrl.h"

void UISaveFailedTip::Start() {
    // The handler holds a Ref and tests it at each call, because the subscription is not undone
    // here and may outlast the component.
    engine::Ref<UISaveFailedTip> self(this);
    engine::Preferences::onSaveFailed().Add([self](const engine::SaveError&) {
        if (UISaveFailedTip* tip = self.get()) tip->OnSaveFailed();
    });
}

void UISaveFailedTip::OnSaveFailed() {
    if (mTold) return;
    mTold = true;
    UIPopupCtrl::ShowTip(UIMessageText(UIMessage::SaveFailed));
}
