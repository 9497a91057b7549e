/*
 * Runs the hint from tap to route. A free hint is requested at once; otherwise the tap starts a
 * video and notes the level, the reward callback only sets mEarned, and Update makes the request
 * after the video has gone.
 */
#include "ui/UIHintButton.h"

#include <string>

#include "ads/AdManager.h"
#include "game/board/LevelProof.h"
#include "game/data/StaticResLevel.h"
#include "game/flow/FlowManager.h"
#include "game/flow/HintRoute.h"
#include "ui/UIPopupCtrl.h"

int UIHintButton::LevelId() const {
    FlowManager* flow = FlowManager::TryInstance();
    // Gives 0 while no level is chosen.
    return flow && flow->CurBigNum > 0 ? FlowManager::LevelId(flow->CurBigNum, flow->CurSmallNum) : 0;
}

const LevelProof* UIHintButton::Proof() const {
    const ModelResLevel* row = StaticResLevel::GetModel(std::to_string(LevelId()));
    return row ? LevelProof::Of(*row) : nullptr;
}

void UIHintButton::OnEnable() {
    Refresh();
}

void UIHintButton::Refresh() {
    const bool shown = Proof() != nullptr;
    if (goButton) goButton->SetActive(shown);
    if (goVideo) goVideo->SetActive(!HintRoute::IsFree(LevelId()));
}

void UIHintButton::BtnHint() {
    // A second tap while a video is pending is ignored, so it cannot clear mEarned or start
    // another.
    if (mWaiting) return;
    const int level = LevelId();
    const LevelProof* proof = Proof();
    if (!proof) return;
    if (HintRoute::IsFree(level)) {
        HintRoute::Request(level, *proof);
        return;
    }
    // The reward comes while the video is still on screen; the route waits for its close, since the scene is
    // built afresh for it.
    AdManager* ads = AdManager::instance();
    // Cleared before the video is asked for, so a reward from an earlier one cannot count.
    mEarned = false;
    engine::Ref<UIHintButton> self(this);
    const bool shown = ads && ads->ShowReward([self] {
        if (self) self->mEarned = true;
    });
    if (!shown) {
        UIPopupCtrl::ShowLanguage("adUnload");
        return;
    }
    mWaiting = true;
    mLevel = level;
    // Update sleeps while nothing is pending, so the tap has to wake it.
    Sleep(false);
}

void UIHintButton::Update() {
    if (!mWaiting) {
        Sleep(true);
        return;
    }
    if (AdManager* ads = AdManager::TryInstance(); ads && ads->isShowingFullScreen()) return;
    mWaiting = false;
    // A video closed without its reward ends the wait with no route, and the next Update goes back
    // to sleep.
    if (!mEarned) return;
    // Uses the level saved at the tap, whatever the flow holds by now.
    const ModelResLevel* row = StaticResLevel::GetModel(std::to_string(mLevel));
    if (const LevelProof* proof = row ? LevelProof::Of(*row) : nullptr) HintRoute::Request(mLevel, *proof);
}
