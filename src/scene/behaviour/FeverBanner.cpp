#include "scene/behaviour/FeverBanner.h"

#include "framework/EventTools.h"
#include "game/data/StaticLanguage.h"
#include "game/flow/FeverManager.h"
#include "game/flow/FlowManager.h"
#include "platform/Text.h"

void FeverBanner::Start() {
    if (FeverManager* fever = FeverManager::TryInstance())
        QxTool::SubscribeWhileAlive(fever->eventOnFever, this, &FeverBanner::OnFever);
    FlowManager::Subscribe(&FlowManager::eventOnState, this, &FeverBanner::OnState);
}

void FeverBanner::OnFever(int placedCoins) {
    if (!view) return;
    // The texts are set before the view shows, so that its first drawn frame reads whole.
    if (title) title->text(StaticLanguage::GetTxt("txt_fever"));
    if (coins) coins->text("+" + std::to_string(placedCoins));
    // Off and on again: every piece of it plays from its start.
    view->SetActive(false);
    view->SetActive(true);
}

void FeverBanner::OnState(E_FlowState state) {
    // A win or a loss right after the fever keeps its moment (their panels come over it); a new board does
    // not.
    if ((state == E_FlowState::Reset || state == E_FlowState::Menu) && view) view->SetActive(false);
}

std::string FeverBanner::ShownText() const {
    if (!view || !view->activeInHierarchy()) return {};
    return (title ? title->text() : std::string()) + " " + (coins ? coins->text() : std::string());
}
