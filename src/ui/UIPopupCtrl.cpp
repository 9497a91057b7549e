/*
 * Keeps the last tip and the frame it was raised in, and hands the text to the one view that
 * animates it. The static calls reach the controller through a slot that the latest Awake fills.
 */
#include "ui/UIPopupCtrl.h"

#include "game/data/StaticLanguage.h"
#include "platform/Log.h"
#include "platform/Statics.h"
#include "platform/Time.h"
#include "ui/UIPopupItem.h"

namespace {
engine::Ref<UIPopupCtrl>& Slot() {
    static engine::Ref<UIPopupCtrl> slot;
    // The reset empties the slot, so instance() gives null until another controller awakes.
    ENGINE_REGISTER_STATIC_RESET([] { Slot() = engine::Ref<UIPopupCtrl>(); });
    return slot;
}
}  // namespace

UIPopupCtrl* UIPopupCtrl::instance() {
    return Slot().get();
}

void UIPopupCtrl::Awake() {
    Slot() = engine::Ref<UIPopupCtrl>(this);
}

void UIPopupCtrl::ShowTip(const std::string& text) {
    UIPopupCtrl* c = instance();
    if (!c) {
        engine::Log::Info("UIPopupCtrl- Debug To -" + text);
        return;
    }
    c->mLastTip = text;
    c->mLastTipFrame = engine::Time::frameCount();
    if (c->item) c->item->ShowTip(text);
}

void UIPopupCtrl::ShowLanguage(const std::string& key) {
    if (!instance()) {
        engine::Log::Info("UIPopupCtrl- Debug To -" + key);
        return;
    }
    ShowTip(StaticLanguage::GetTxt(key));
}

void UIPopupCtrl::ClearForNewScreen() {
    UIPopupCtrl* c = instance();
    // A tip from frame 100 goes when a screen opens in frame 101, but stays when the screen opens
    // in frame 100.
    if (!c || c->mLastTip.empty() || c->mLastTipFrame == engine::Time::frameCount()) return;
    c->mLastTip.clear();
    if (c->item) c->item->Hide();
}

std::string UIPopupCtrl::lastTip() {
    UIPopupCtrl* c = instance();
    return c ? c->mLastTip : std::string();
}
