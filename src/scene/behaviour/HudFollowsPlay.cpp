/*
 * Listens to the flow's state event and, on Play, opens its own object as the panel. When that
 * object is current already, as on a Play after a pause, nothing is reopened.
 */
#include "scene/behaviour/HudFollowsPlay.h"

#include "game/flow/FlowManager.h"
#include "game/flow/HintRoute.h"
#include "ui/UIPanelManager.h"

void HudFollowsPlay::Start() {
    FlowManager::Subscribe(&FlowManager::eventOnState, this, &HudFollowsPlay::OnState);
}

void HudFollowsPlay::OnState(E_FlowState state) {
    // A demonstration keeps the hint's panel on screen instead.
    if (state != E_FlowState::Play || UIPanelManager::CurrentPanel() == &gameObject() || HintRoute::running())
        return;
    UIPanelManager::OpenPanel(&gameObject());
}
