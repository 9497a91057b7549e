#include "platform/Button.h"

#include "platform/GameObject.h"
#include "platform/Preferences.h"

namespace engine {

bool Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    // What the tap changes in several steps (a purchase: the coins paid, what they bought, its use) is saved
    // once, when the tap has been handled: never the one half without the other.
    Preferences::Hold once;
    onClick.Raise();
    return true;
}

}  // namespace engine
