/*
 * Hooks a click handler onto the Button on its own object at wake-up, and each click or direct
 * call plays the named sound at the object's position.
 */
#include "framework/UIBtnPressSound.h"

#include "framework/SoundManager.h"
#include "platform/Button.h"
#include "platform/GameObject.h"

namespace QxTool {

void UIBtnPressSound::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        engine::Ref<UIBtnPressSound> self(this);
        button->onClick += [self] {
            if (self) self->OnPointerDown();
        };
    }
}

void UIBtnPressSound::OnPointerDown() {
    SoundManager::PlaySound(soundName, gameObject().position(), 0.0f, 0.0f, 0.0f);
}

}  // namespace QxTool
