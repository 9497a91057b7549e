/*
 * Restarts the tip's clip at 0, and hides it by jumping to 1 only while it plays.
 */
#include "ui/UIPopupItem.h"

void UIPopupItem::Hide() {
    if (anim && anim->IsPlaying(clipName)) anim->Play(clipName, 1.0f);
}

void UIPopupItem::ShowTip(const std::string& text) {
    if (txtTip) txtTip->text(text);
    if (anim) anim->Play(clipName, 0.0f);
}
