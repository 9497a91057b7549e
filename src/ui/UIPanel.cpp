/*
 * Registers its object with the panel manager at start, and on a back operation opens the panel
 * its settings point to.
 */
#include "ui/UIPanel.h"

#include "ui/UIPanelManager.h"

void UIPanel::Start() {
    UIPanelManager::AddPanel(&gameObject());
    if (isFirstPanel) UIPanelManager::SetCurrentPanel(&gameObject());
}

void UIPanel::BackPanel() {
    // A set reference wins over the name; the name is used only without one.
    if (backPanelRefer) {
        if (refer == ReferType::Target)
            UIPanelManager::OpenPanel(backPanelRefer.get());
        else
            UIPanelManager::OpenPanelByTemplate(backPanelRefer.get());
    } else if (!backPanelName.empty()) {
        UIPanelManager::OpenPanel(backPanelName);
    }
    eventBack.Raise();
}
