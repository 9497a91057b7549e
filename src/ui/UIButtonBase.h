#pragma once

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/Object.h"

// Base of the tap-driven components: a tap on the button (the one on the same object unless set) calls
// OnClick, which does nothing here.
class UIButtonBase : public engine::Component {
  public:
    engine::Ref<engine::Button> button;

    virtual void OnClick() {}
    // Presses the button from code, as a tap would.
    void ExternalCallClick() { OnClick(); }

  protected:
    void Awake() override;
};
