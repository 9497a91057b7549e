/*
 * Swaps the language on a tap and redraws the icon from the language now in force. It does not
 * listen to eventOnChange, so a switch made elsewhere needs a call to Refresh.
 */
#include "game/data/UIBtnLanguage.h"

#include "game/data/StaticLanguage.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

void UIBtnLanguage::Awake() {
    if (auto* button = GetComponent<engine::Button>()) {
        // The handler is stored in the button, so it tests a Ref to this component before each
        // call.
        engine::Ref<UIBtnLanguage> self(this);
        button->onClick += [self] {
            if (self) self->OnClick();
        };
    }
}

void UIBtnLanguage::Start() {
    Refresh();
}

void UIBtnLanguage::Refresh() {
    if (imgIcon) imgIcon->sprite(StaticLanguage::IsCn() ? sprCn : sprEn);
}

void UIBtnLanguage::OnClick() {
    StaticLanguage::SetLanguage(StaticLanguage::IsCn() ? StaticLanguage::LangType::EN
                                                       : StaticLanguage::LangType::CN);
    Refresh();
}
