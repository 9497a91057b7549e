/*
 * Raises onClick for an accepted tap; a refused one reaches no listener.
 */
#include "platform/Button.h"

#include "platform/GameObject.h"

namespace engine {

bool Button::Click() {
    if (!interactable || !isActiveAndEnabled()) return false;
    onClick.Raise();
    return true;
}

}  // namespace engine
