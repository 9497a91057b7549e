#pragma once

#include <string>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Text.h"

// The one tip view: a line of text and the animation that brings it in and out. A new tip replaces the text
// and restarts the animation; tips do not queue.
class UIPopupItem : public engine::Component {
  public:
    engine::Ref<engine::Text> txtTip;
    engine::Ref<engine::Animator> anim;
    std::string clipName = "PopupTip";

    void ShowTip(const std::string& text);
    // Takes the tip off the screen at once (its animation to its end).
    void Hide();
};
