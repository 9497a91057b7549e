#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {

class Image;

// A tappable control. A tap raises onClick when the button is interactable and active, with the preference
// store held (Preferences::Hold) until its handlers are done.
class Button : public Component {
  public:
    enum class Transition { None, ColorTint };

    Event<> onClick;
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    Ref<Image> targetGraphic;
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};

    // A tap on the button (from the pointer or a script); false when it was not taken.
    bool Click();
};

}  // namespace engine
