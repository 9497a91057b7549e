/*
 * Ties the button's tap to the virtual OnClick; without a button, Awake wires nothing.
 */
#include "ui/UIButtonBase.h"

#include "platform/GameObject.h"

void UIButtonBase::Awake() {
    if (!button) button = engine::Ref<engine::Button>(GetComponent<engine::Button>());
    if (!button) return;
    engine::Ref<UIButtonBase> self(this);
    button->onClick += [self] {
        if (self) self->OnClick();
    };
}
