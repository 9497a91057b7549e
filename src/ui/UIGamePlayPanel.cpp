/*
 * Turns the flow's star and state events and the coin event into HUD changes. Stars light up by
 * count and go dark on Reset, while the level label is rewritten whenever Play begins.
 */
#include "ui/UIGamePlayPanel.h"

#include <string>

#include "game/flow/FlowManager.h"
#include "game/flow/FxManager.h"
#include "game/flow/GamePlayManager.h"
#include "platform/GameObject.h"

void UIGamePlayPanel::Start() {
    if (FlowManager::TryInstance()) {
        FlowManager::Subscribe(&FlowManager::eventOnStarAdd, this, &UIGamePlayPanel::OnStarAdd);
        FlowManager::Subscribe(&FlowManager::eventOnState, this, &UIGamePlayPanel::OnRsset);
        FlowManager::Subscribe(&FlowManager::eventOnState, this, &UIGamePlayPanel::OnLevelState);
    }
    engine::Ref<UIGamePlayPanel> self(this);
    GamePlayManager::SignCoinEvent([self](int count) {
        if (self) self->OnCoinAdd(count);
    });
    // Fills the label now, in case a level was already set before this subscribed.
    RefreshLevel();
}

void UIGamePlayPanel::OnStarAdd(int count) {
    engine::Ref<engine::Image>* stars[] = {&imgStar01, &imgStar02, &imgStar03};
    // The count is a total, not a step: 2 enables the first two stars and disables the third.
    for (int i = 0; i < 3; ++i)
        if (*stars[i]) (*stars[i])->enabled(count > i);
}

void UIGamePlayPanel::OnRsset(E_FlowState state) {
    if (state != E_FlowState::Reset) return;
    for (auto* star : {&imgStar01, &imgStar02, &imgStar03})
        if (*star) (*star)->enabled(false);
}

void UIGamePlayPanel::OnCoinAdd(int count) {
    if (!txtCoin) return;
    // The count goes straight into the floating text, so 5 shows as "+5" at the coin label's
    // position.
    if (FxManager* fx = FxManager::instance())
        fx->ShowTextEnerge(txtCoin->gameObject().position(), "+" + std::to_string(count));
}

void UIGamePlayPanel::BtnPause() {
    FlowManager* flow = FlowManager::instance();
    if (flow && flow->isPlaying()) flow->Pause();
}

void UIGamePlayPanel::OnLevelState(E_FlowState state) {
    if (state == E_FlowState::Play) RefreshLevel();
}

void UIGamePlayPanel::RefreshLevel() {
    FlowManager* flow = FlowManager::TryInstance();
    // A part number of 0 or less means no level is chosen, and the label keeps its text.
    if (!txtLevel || !flow || flow->CurBigNum <= 0) return;
    txtLevel->text(std::to_string(flow->CurBigNum) + "-" + std::to_string(flow->CurSmallNum));
}
