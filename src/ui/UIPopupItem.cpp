/*
 * Writes the tip's text and plays the clip from its beginning, even while an earlier tip is still
 * showing.
 */
#include "ui/UIPopupItem.h"

void UIPopupItem::ShowTip(const std::string& text) {
    if (txtTip) txtTip->text(text);
    if (anim) anim->Play(clipName, 0.0f);
}
