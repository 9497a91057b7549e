#include "scene/behaviour/HudFollowsPlay.h"

#include "game/flow/FlowManager.h"
#include "ui/UIPanelManager.h"

void HudFollowsPlay::Start() {
    FlowManager::Subscribe(&FlowManager::eventOnState, this, &HudFollowsPlay::OnState);
}

void HudFollowsPlay::OnState(E_FlowState state) {
    if (state != E_FlowState::Play || UIPanelManager::CurrentPanel() == &gameObject()) return;
    UIPanelManager::OpenPanel(&gameObject());
}
