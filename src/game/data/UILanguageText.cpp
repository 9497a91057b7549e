/*
 * Fills a text element at start and again on each language change, until OnDestroy removes the
 * handler.
 */
#include "game/data/UILanguageText.h"

#include "game/data/StaticLanguage.h"
#include "platform/GameObject.h"

void UILanguageText::Start() {
    engine::Ref<UILanguageText> self(this);
    mSubscription = StaticLanguage::eventOnChange().Add([self] {
        if (self) self->Refresh();
    });
    Refresh();
}

void UILanguageText::OnDestroy() {
    if (mSubscription) StaticLanguage::eventOnChange().Remove(mSubscription);
    // 0 stands for no subscription, so a second call would remove nothing.
    mSubscription = 0;
}

void UILanguageText::Refresh() {
    engine::Text* target = txt ? txt.get() : GetComponent<engine::Text>();
    if (target) target->text(TextNow());
}

std::string UILanguageText::TextNow() const {
    return StaticLanguage::GetTxt(key);
}
