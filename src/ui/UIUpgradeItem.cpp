/*
 * Shows one item's upgrade row and buys its next level. OnClick turns away an item at its top
 * level, lets the profile take the payment, and after a purchase calls Refresh so that the pips,
 * price and description follow the new level.
 */
#include "ui/UIUpgradeItem.h"

#include <string>

#include "framework/QxExtension.h"
#include "framework/SoundManager.h"
#include "game/board/ResManager.h"
#include "game/data/StaticLanguage.h"
#include "game/data/StaticResItem.h"
#include "game/player/PlayerData.h"
#include "ui/UIPopupCtrl.h"

void UIUpgradeItem::Refresh(const ModelResItem* m) {
    model = m;
    // A null model is still stored: the row keeps its old look, but its tap and text refresh do
    // nothing.
    if (!m) return;
    gameObject().name("Item_" + m->templateID());
    if (btnUpgrade) btnUpgrade->gameObject().name("BtnUpgrade_" + m->templateID());
    if (imgIcon) imgIcon->sprite(ResManager::GetItem(m->Res()));
    RefreshText();
    const int level = m->Level();
    ResManager* lib = ResManager::templateInstance();
    // At level 2, pips 0 and 1 are on and the rest are off.
    for (size_t i = 0; i < imgsLevel.size(); ++i)
        if (imgsLevel[i] && lib)
            imgsLevel[i]->sprite(static_cast<int>(i) < level ? lib->sprItemLevelOn : lib->sprItemLevelOff);
    const bool full = m->IsMaxLevel();
    QxTool::QxExtension::SetActiveSafe(goNorLevel.get(), !full);
    QxTool::QxExtension::SetActiveSafe(goFullLevel.get(), full);
    if (!full && txtPrice) txtPrice->text(std::to_string(m->UpgradeCoin()));
}

void UIUpgradeItem::RefreshText() {
    if (!model) return;
    if (txtName) txtName->text(model->Name());
    if (txtDesc) txtDesc->text(model->Desc_Lan());
}

void UIUpgradeItem::OnClick() {
    if (!model) return;
    if (model->IsMaxLevel()) {
        UIPopupCtrl::ShowTip(StaticLanguage::GetTxt("tipItemMaxLevel"));
        return;
    }
    // The tip names the level before the upgrade.
    const int level = model->Level();
    if (PlayerData::instance()->BuyItemLevel(model->templateID(), model->UpgradeCoin()) ==
        E_BuyResult::NoCoin) {
        UIPopupCtrl::ShowTip(StaticLanguage::GetTxt("tipNoCoin"));
        return;
    }
    QxTool::SoundManager::PlaySound("item_upgrade", gameObject().position(), 0.0f, 0.0f, 0.0f);
    // The level was read before the purchase, so going from level 2 to 3 shows the text of
    // "tipUpgrade2".
    UIPopupCtrl::ShowTip(StaticLanguage::GetTxt("tipUpgrade" + std::to_string(level)));
    Refresh(model);
}
