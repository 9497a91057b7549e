#pragma once

#include <string>

#include "platform/Component.h"

namespace QxTool {

// Plays a click when its control is pressed. The engine has no pointer-down event yet, so a Button on the
// same object (present when this wakes) plays it on its click as well; a pointer-down source calls
// OnPointerDown.
class UIBtnPressSound : public engine::Component {
  public:
    std::string soundName = "btnSound";

    void OnPointerDown();

  protected:
    void Awake() override;
};

}  // namespace QxTool
