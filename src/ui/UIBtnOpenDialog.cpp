/*
 * Hands windowRefer to the dialog controller as a window or as a template; unset, the tap does
 * nothing.
 */
#include "ui/UIBtnOpenDialog.h"

#include "ui/UIDialogCtrl.h"

void UIBtnOpenDialog::OnClick() {
    if (!windowRefer) return;
    if (openType == OpenType::TargetWindow)
        UIDialogCtrl::OpenDialogByWindow(windowRefer.get());
    else
        UIDialogCtrl::OpenDialogByTemplate(windowRefer.get());
}
