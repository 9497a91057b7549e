/*
 * Fills the detail view of one character. Refresh reads the data row and the lock state anew each
 * time, so calling it again with the same model is how a language change or a purchase reaches the
 * view.
 */
#include "ui/UISnakeItemInfo.h"

#include <string>

#include "framework/EventTools.h"
#include "framework/QxExtension.h"
#include "framework/SoundManager.h"
#include "game/data/StaticLanguage.h"
#include "game/data/StaticResChar.h"
#include "game/player/PlayerData.h"
#include "platform/Log.h"
#include "platform/Sprite.h"

void UISnakeItemInfo::Start() {
    QxTool::SubscribeWhileAlive(StaticLanguage::eventOnChange(), this, &UISnakeItemInfo::RefreshText);
}

void UISnakeItemInfo::Refresh(ModelResChar* m) {
    // Null leaves the shown character in place. A language change before the first Refresh arrives
    // here with a null model.
    if (!m) return;
    model = m;
    const _StructChar row = m->InfoData();
    const bool open = PlayerData::instance()->IsUnlockChar(m->templateID());
    if (txtPrice) txtPrice->text(std::to_string(row.price));
    QxTool::QxExtension::SetActiveSafe(goLock.get(), !open);
    QxTool::QxExtension::SetActiveSafe(goUnlock.get(), open);
    if (txtName) txtName->text(open ? m->Name() : "?????");
    if (txtAbility) {
        const std::string ability = row.GetAbilityText();
        // A locked character without an ability shows an empty text instead of the mark.
        txtAbility->text(open || ability.empty() ? ability : "!!??");
    }
    if (imgEgg) imgEgg->sprite(engine::Sprites::Get(row.egg));
    if (imgHead) imgHead->sprite(engine::Sprites::Get(row.head));
    // While the character is locked this text is left as it was.
    if (txtSelect && open) {
        const bool inUse = PlayerData::instance()->CurCharName() == m->templateID();
        txtSelect->text(StaticLanguage::GetTxt(inUse ? "selected" : "select"));
    }
}

void UISnakeItemInfo::PlaySound() {
    ModelResChar* shown = model;
    if (!shown) {
        engine::Log::Info("the model is null");
        shown = StaticResChar::GetModel("snake");
    }
    if (!shown) return;
    const _StructChar row = shown->InfoData();
    if (!row.sound.empty())
        QxTool::SoundManager::PlaySound(row.sound, gameObject().position(), 0.0f, 0.0f, 0.0f);
}

void UISnakeItemInfo::OnClickClose() {
    gameObject().SetActive(false);
}
