/*
 * Listens to the flow's states and acts on Play alone, comparing the flow's part with preNum.
 */
#include "ui/UIGameBG.h"

#include "game/flow/FlowManager.h"

void UIGameBG::Start() {
    FlowManager::Subscribe(&FlowManager::eventOnState, this, &UIGameBG::Instance_EventOnState);
}

void UIGameBG::Instance_EventOnState(E_FlowState state) {
    if (state != E_FlowState::Play) return;
    FlowManager* flow = FlowManager::instance();
    if (!flow || flow->CurBigNum == preNum) return;
    preNum = flow->CurBigNum;
    // Part 2 turns element 1 on and the others off.
    for (size_t i = 0; i < gosBg.size(); ++i)
        if (gosBg[i]) gosBg[i]->SetActive(preNum == static_cast<int>(i) + 1);
}
