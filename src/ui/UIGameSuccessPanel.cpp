#include "ui/UIGameSuccessPanel.h"

#include <string>
#include <utility>

#include "ads/AdManager.h"
#include "framework/QxExtension.h"
#include "framework/SoundManager.h"
#include "game/board/MapManager.h"
#include "game/data/StaticResLevel.h"
#include "game/flow/FlowManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/flow/HintRoute.h"
#include "ui/UILevelLoad.h"
#include "ui/UIPanelManager.h"
#include "ui/UIPopupCtrl.h"

void UIGameSuccessPanel::Start() {
    if (FlowManager::TryInstance()) {
        FlowManager::Subscribe(&FlowManager::eventOnSuccess, this, &UIGameSuccessPanel::Show);
        FlowManager::Subscribe(&FlowManager::eventOnState, this, &UIGameSuccessPanel::OnState);
    }
}

void UIGameSuccessPanel::OnState(E_FlowState state) {
    if (state != E_FlowState::Success) Hide();
}

void UIGameSuccessPanel::Show(const LevelResult& result) {
    // A demonstration's win is shown by the hint's own panel: no offer, no next level.
    if (HintRoute::running()) return;
    mResult = result;
    QxTool::QxExtension::SetActiveSafe(&gameObject(), true);
    StartRoutine(ShowRoutine());
}

engine::Routine UIGameSuccessPanel::ShowRoutine() {
    QxTool::SoundManager::PlaySound("success", gameObject().position(), 0.0f, 0.0f, 0.0f);
    // Every text is set before the panel shows: an old " x2 " must not pop in with the new stars.
    if (txtLevelCoin) txtLevelCoin->text(std::to_string(mResult.coins));
    if (goParent) goParent->SetActive(true);
    co_await engine::WaitForSeconds{kFirstWait};
    const int count = mResult.stars;
    for (size_t i = 0; i < goStars.size(); ++i) {
        QxTool::QxExtension::SetActiveSafe(goStars[i].get(), count >= static_cast<int>(i) + 1);
        co_await engine::WaitForSeconds{kStarWait};
    }
    if (fsm) fsm->SetState("StartShow");
    // The video doubles the level's coins: with none there is nothing to offer.
    if (goAd && mResult.coins <= 0) goAd->SetActive(false);
    UIPanelManager::SetCurrentPanel(&gameObject());
}

void UIGameSuccessPanel::Hide() {
    // A show still running would reveal stars and take the current panel back after the panel was left.
    StopAllRoutines();
    if (goParent) goParent->SetActive(false);
    // The next show then reveals its stars starting from none.
    for (auto& star : goStars)
        if (star) star->SetActive(false);
}

void UIGameSuccessPanel::BtnBackMenu() {
    Hide();
    if (FlowManager* flow = FlowManager::instance()) flow->BackToMenu();
}

void UIGameSuccessPanel::BtnRestart() {
    Hide();
    if (FlowManager* flow = FlowManager::instance()) flow->ReStart();
}

void UIGameSuccessPanel::BtnNextLevel() {
    FlowManager* flow = FlowManager::instance();
    MapManager* map = MapManager::instance();
    // If the flow, the map or its model is missing, no next level can be worked out, so this
    // counts as the last one and leads to the level list.
    const bool last = !flow || !map || !map->model || map->model->IsLastLevel();
    if (last) {
        Hide();
        if (flow) flow->BackToMenu();
        UIPanelManager::OpenPanel("UILevelCtrl");
    } else {
        // A next level that cannot be read leaves the panel as it is, with a tip.
        auto level = ReadLevelToPlay(flow->CurBigNum, flow->CurSmallNum + 1);
        // Returning here also skips the advert at the end, which follows only a real change of
        // panel.
        if (!level) return;
        Hide();
        flow->PlayNextLevel(std::move(level));
        UIPanelManager::OpenPanel("GamePlayPanel");
    }
    if (AdManager* ads = AdManager::instance()) ads->ShowInter();
}

void UIGameSuccessPanel::BtnAd() {
    engine::Ref<UIGameSuccessPanel> self(this);
    AdManager* ads = AdManager::instance();
    // A missing manager and an advert that could not be shown both end in the same tip.
    const bool shown = ads && ads->ShowReward([self] {
        if (self) self->TakeReward();
    });
    if (!shown) UIPopupCtrl::ShowLanguage("adUnload");
}

void UIGameSuccessPanel::TakeReward() {
    GamePlayManager::AddCoin(mResult.coins);
    if (txtLevelCoin) txtLevelCoin->text(txtLevelCoin->text() + " x2 ");
    if (goAd) goAd->SetActive(false);
}

bool UIGameSuccessPanel::GetIsFever() {
    return GamePlayManager::enterFever;
}

int UIGameSuccessPanel::GetCurLevelCoin() {
    return GamePlayManager::CurCoin();
}
