#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Text.h"

// A text element that shows one user-interface text and follows every language switch.
class UILanguageText : public engine::Component {
  public:
    // The text key; empty shows the empty text.
    std::string key;
    // The text element it fills (the object's own Text when unset).
    engine::Ref<engine::Text> txt;

    void Refresh();

  protected:
    void Start() override;
    void OnDestroy() override;
    // The text to show in the current language.
    virtual std::string TextNow() const;

  private:
    int mSubscription = 0;
};
