#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

class UIPopupItem;

// Shows a transient tip: one line of text that animates in and out (not enough coins, a level locked).
// Without a controller the tip goes to the log instead.
class UIPopupCtrl : public engine::Component {
  public:
    engine::Ref<UIPopupItem> item;

    // The controller, or null.
    static UIPopupCtrl* instance();
    static void ShowTip(const std::string& text);
    // The text of `key` in the current language, as a tip.
    static void ShowLanguage(const std::string& key);
    // The last tip shown on screen, in the language it was shown in; empty before the first.
    static std::string lastTip();

  protected:
    void Awake() override;

  private:
    std::string mLastTip;
};
