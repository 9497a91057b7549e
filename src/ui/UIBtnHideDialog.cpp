/*
 * Turns a tap into one of three hide requests to the dialog controller; windowRefer matters only
 * for Target.
 */
#include "ui/UIBtnHideDialog.h"

#include "ui/UIDialogCtrl.h"

void UIBtnHideDialog::OnClick() {
    switch (hideType) {
        case HideType::Current:
            UIDialogCtrl::HideCurrent();
            break;
        case HideType::All:
            UIDialogCtrl::HideAll();
            break;
        case HideType::Target:
            UIDialogCtrl::HideWindow(windowRefer.get());
            break;
    }
}
