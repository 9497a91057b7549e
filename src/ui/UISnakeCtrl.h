#pragma once

#include "framework/Singleton.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/ScrollRect.h"

class UISnakeItem;
class UISnakeItemInfo;

// The character screen: every character in a scrolling row, one of them focused (with its detail beside the
// row), and one button that buys the focused character when it is locked or puts it in use when it is not. A
// purchase puts the new character in use at once and greets it with a popup. The screen always reopens on
// the character in use.
class UISnakeCtrl : public Singleton<UISnakeCtrl> {
  public:
    engine::Ref<engine::GameObject> parent;
    engine::Ref<UISnakeItem> item01;
    engine::Ref<UISnakeItemInfo> descInfo;
    engine::Ref<engine::ScrollRect> scroll;
    engine::Ref<UISnakeItem> currentItem;
    bool isStarted = false;
    engine::Ref<UISnakeItemInfo> prbGetNewRole;

    UISnakeItem* selectItem() const { return mSelItem.get(); }
    void selectItem(UISnakeItem* value);
    // Focuses the entry (when it is not already) and shows its detail.
    void SelectSnake(UISnakeItem* item);
    void BuySnake(UISnakeItem* item);
    // The buy-or-use button.
    void BtnBuyOrSelect();
    void RefreshInfo();
    // The new-character popup, made on first use under the screen.
    UISnakeItemInfo* pnlGetNewRole();
    // The new-character popup is over the screen: taps on the list and the button are ignored meanwhile, so
    // a tap that reaches them through it buys nothing.
    bool IsBusy() const;
    // Closes the new-character popup (leaving the screen does).
    void CloseNewRole();

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    void CentreOnFocus();
    // Puts the focused character in use and saves the profile.
    void UseFocused();
    // Marks the entry of the character just put in use.
    void ShowInUse(UISnakeItem* focus);

    engine::Ref<UISnakeItem> mSelItem;
    engine::Ref<UISnakeItemInfo> mPanelNewRole;
};
