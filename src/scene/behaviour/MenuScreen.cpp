/*
 * On entering the menu state it switches its object on first and then makes it the current panel;
 * other states change nothing here.
 */
#include "scene/behaviour/MenuScreen.h"

#include "framework/QxExtension.h"
#include "game/flow/FlowManager.h"
#include "ui/UIPanelManager.h"

void MenuScreen::Start() {
    FlowManager::Subscribe(&FlowManager::eventOnState, this, &MenuScreen::OnState);
}

void MenuScreen::OnState(E_FlowState state) {
    if (state != E_FlowState::Menu) return;
    QxTool::QxExtension::SetActiveSafe(&gameObject(), true);
    UIPanelManager::SetCurrentPanel(&gameObject());
}
