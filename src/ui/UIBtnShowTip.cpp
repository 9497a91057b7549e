/*
 * A tap passes the language key langTitle to the popup controller.
 */
#include "ui/UIBtnShowTip.h"

#include "ui/UIPopupCtrl.h"

void UIBtnShowTip::OnClick() {
    UIPopupCtrl::ShowLanguage(langTitle);
}
