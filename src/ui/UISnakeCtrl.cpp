/*
 * Runs the character list: it makes one entry per character, tracks the focused entry (mSelItem)
 * and the one in use (currentItem), and buys or switches characters through the profile. A
 * purchase and a plain switch both end in ShowInUse, which moves the in-use mark and refreshes the
 * detail. The focus setter keeps the animations in step with both marks, so a focus change has to
 * go through it.
 */
#include "ui/UISnakeCtrl.h"

#include "framework/QxExtension.h"
#include "framework/QxUITools.h"
#include "game/data/StaticResChar.h"
#include "game/player/PlayerData.h"
#include "game/snake/SObj_Char.h"
#include "ui/UIPopupCtrl.h"
#include "ui/UISnakeItem.h"
#include "ui/UISnakeItemInfo.h"

void UISnakeCtrl::Start() {
    const SObj_Char* chars = SObj_Char::instance();
    PlayerData* profile = PlayerData::instance();
    if (item01) {
        // The copies are made before the first entry is filled.
        for (int i = 1; i < chars->Count(); ++i) {
            const _StructChar row = chars->GetCharByIndex(i);
            UISnakeItem* copy = QxTool::QxExtension::Clone(*item01, true, false);
            if (!copy) continue;
            copy->Init(row.Model());
            if (row.name == profile->CurCharName()) selectItem(copy);
        }
        const _StructChar first = chars->GetCharByIndex(0);
        item01->Init(first.Model());
        if (first.name == profile->CurCharName()) selectItem(item01.get());
    }
    RefreshInfo();
    CentreOnFocus();
    isStarted = true;
}

void UISnakeCtrl::OnEnable() {
    // Before Start has run the entries are not filled, so there is nothing to focus; Start does
    // the same centring itself.
    if (!isStarted) return;
    // A focus left on another entry is dropped here: that entry goes back to idle and the one in
    // use takes the focus.
    selectItem(currentItem.get());
    RefreshInfo();
    CentreOnFocus();
    if (currentItem) currentItem->PlayUse();
}

void UISnakeCtrl::CentreOnFocus() {
    if (UISnakeItem* focus = selectItem()) QxTool::QxUITools::SetToCenter(scroll.get(), &focus->gameObject());
}

void UISnakeCtrl::selectItem(UISnakeItem* value) {
    UISnakeItem* previous = mSelItem.get();
    if (value != previous) {
        // The entry in use keeps its in-use animation whether the focus leaves it or reaches it.
        if (previous && previous != currentItem.get()) previous->PlayIdle();
        mSelItem = engine::Ref<UISnakeItem>(value);
        if (value && value != currentItem.get()) value->PlaySelect();
    }
    // The first entry to be focused also becomes the one in use. Start relies on this: it focuses
    // the profile's current character, and that sets currentItem.
    if (!currentItem && mSelItem) {
        currentItem = mSelItem;
        currentItem->PlayUse();
    }
}

void UISnakeCtrl::SelectSnake(UISnakeItem* item) {
    if (item == selectItem()) return;
    selectItem(item);
    RefreshInfo();
}

bool UISnakeCtrl::IsBusy() const {
    return mPanelNewRole && mPanelNewRole->gameObject().activeSelf();
}

void UISnakeCtrl::BtnBuyOrSelect() {
    UISnakeItem* focus = selectItem();
    if (!focus || IsBusy()) return;
    if (!focus->IsUnlock())
        BuySnake(focus);
    else
        UseFocused();
}

void UISnakeCtrl::UseFocused() {
    UISnakeItem* focus = selectItem();
    if (!focus) return;
    PlayerData* profile = PlayerData::instance();
    profile->SetSelectChar(focus->data.name);
    profile->SaveData();
    ShowInUse(focus);
}

void UISnakeCtrl::ShowInUse(UISnakeItem* focus) {
    // Idle comes before use, so if the entry was already in use it still ends in the in-use
    // animation.
    if (currentItem) currentItem->PlayIdle();
    currentItem = engine::Ref<UISnakeItem>(focus);
    focus->PlayUse();
    RefreshInfo();
}

void UISnakeCtrl::BuySnake(UISnakeItem* item) {
    if (!item || item->IsUnlock() || IsBusy()) return;
    if (PlayerData::instance()->BuyChar(item->data.name, item->data.price) == E_BuyResult::NoCoin) {
        UIPopupCtrl::ShowLanguage("tipNoCoin");
        return;
    }
    UIPopupCtrl::ShowLanguage("tipBuyRoleSuccess");
    // The purchase is in use now, so it is the focused entry.
    selectItem(item);
    // The entry was drawn locked, so its lock is redrawn now that the character is owned.
    item->RefreshVariable();
    ShowInUse(item);
    if (UISnakeItemInfo* popup = pnlGetNewRole()) {
        popup->Refresh(item->model);
        popup->gameObject().SetActive(true);
    }
}

void UISnakeCtrl::RefreshInfo() {
    UISnakeItem* focus = selectItem();
    if (descInfo && focus) descInfo->Refresh(focus->model);
}

UISnakeItemInfo* UISnakeCtrl::pnlGetNewRole() {
    // The popup is kept for later purchases. Without a template the result is null, and BuySnake
    // then skips the greeting.
    if (!mPanelNewRole && prbGetNewRole) {
        UISnakeItemInfo* made = QxTool::QxExtension::AddChild(&gameObject(), *prbGetNewRole, true, false);
        mPanelNewRole = engine::Ref<UISnakeItemInfo>(made);
    }
    return mPanelNewRole.get();
}

void UISnakeCtrl::CloseNewRole() {
    if (mPanelNewRole) mPanelNewRole->gameObject().SetActive(false);
}
