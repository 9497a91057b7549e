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
    // The last tip shown on the screen in view, in the language it was shown in; empty before the first and
    // once the screen it was raised on was left.
    static std::string lastTip();
    // A tip belongs to the screen it was raised on: opening another takes it away. A tip raised in the same
    // frame as the change (the tap that opened the screen told something) stays.
    static void ClearForNewScreen();

  protected:
    void Awake() override;

  private:
    std::string mLastTip;
    int mLastTipFrame = -1;
};
