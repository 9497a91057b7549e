/*
 * Opens on the flow's Pause state and closes by its buttons, which hide goParent and then pass the
 * choice to the flow.
 */
#include "ui/UIGamePausePanel.h"

#include "framework/QxExtension.h"
#include "game/flow/FlowManager.h"
#include "game/flow/HintRoute.h"
#include "ui/UIPanelManager.h"

void UIGamePausePanel::Start() {
    FlowManager::Subscribe(&FlowManager::eventOnState, this, &UIGamePausePanel::OnPause);
}

void UIGamePausePanel::OnPause(E_FlowState state) {
    // A demonstration paused (the app went to the background) waits on the hint's own panel.
    if (state != E_FlowState::Pause || HintRoute::running()) return;
    QxTool::QxExtension::SetActiveSafe(&gameObject(), true);
    if (goParent) goParent->SetActive(true);
    // Registers the component's own object, not goParent, as the current panel.
    UIPanelManager::SetCurrentPanel(&gameObject());
}

void UIGamePausePanel::BtnContinue() {
    // OnPause does nothing on leaving the pause, so each button has to hide the panel itself; this
    // happens even without a flow.
    if (goParent) goParent->SetActive(false);
    if (FlowManager* flow = FlowManager::instance()) flow->Continue();
}

void UIGamePausePanel::BtnRestart() {
    if (goParent) goParent->SetActive(false);
    if (FlowManager* flow = FlowManager::instance()) flow->ReStart();
}

void UIGamePausePanel::BtnBackMenu() {
    if (goParent) goParent->SetActive(false);
    if (FlowManager* flow = FlowManager::instance()) flow->BackToMenu();
}
