/*
 * Opens a panel on a tap; a set panelRefer wins over panelName, and with neither the tap does
 * nothing.
 */
#include "ui/UIBtnOpenPanel.h"

#include "ui/UIPanelManager.h"

void UIBtnOpenPanel::OnClick() {
    if (panelRefer) {
        if (refer == ReferType::Target)
            UIPanelManager::OpenPanel(panelRefer.get());
        else
            UIPanelManager::OpenPanelByTemplate(panelRefer.get());
    } else if (!panelName.empty()) {
        UIPanelManager::OpenPanel(panelName);
    }
}
