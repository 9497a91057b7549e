#include "scene/MenuText.h"

#include "data/StaticLanguage.h"
#include "platform/GameObject.h"

void MenuText::Start() {
    engine::Ref<MenuText> self(this);
    mSubscription = StaticLanguage::eventOnChange().Add([self] {
        if (self) self->Refresh();
    });
    Refresh();
}

void MenuText::OnDestroy() {
    if (mSubscription) StaticLanguage::eventOnChange().Remove(mSubscription);
    mSubscription = 0;
}

void MenuText::Refresh() {
    engine::Text* target = txt ? txt.get() : GetComponent<engine::Text>();
    if (target) target->text(StaticLanguage::IsCn() ? cn : en);
}
