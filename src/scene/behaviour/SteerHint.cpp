/*
 * Two flags drive the hint: a Reset arms mStarting, and the Play that follows uses it up to decide
 * mTeaching. Refresh then derives the view and the component's sleep from mTeaching and the flow's
 * playing state. The snake's first direction, seen in LateUpdate, ends the teaching until another
 * start.
 */
#include "scene/behaviour/SteerHint.h"

#include "framework/EventTools.h"
#include "game/data/StaticLanguage.h"
#include "game/flow/FlowManager.h"
#include "game/player/PlayerData.h"
#include "game/snake/SnakeCtrl.h"
#include "game/snake/SnakeHead.h"
#include "platform/Text.h"

void SteerHint::Start() {
    FlowManager::Subscribe(&FlowManager::eventOnState, this, &SteerHint::OnState);
    QxTool::SubscribeWhileAlive(PlayerData::instance()->eventOnUICtrl, this, &SteerHint::Place);
}

void SteerHint::OnState(E_FlowState state) {
    if (state == E_FlowState::Reset || state == E_FlowState::Menu) {
        mStarting = state == E_FlowState::Reset;
        mTeaching = false;
    } else if (state == E_FlowState::Play && mStarting) {
        mStarting = false;
        const FlowManager* flow = FlowManager::TryInstance();
        if (flow && FlowManager::LevelId(flow->CurBigNum, flow->CurSmallNum) == 1) {
            PlayerData* profile = PlayerData::instance();
            // The count is read before this start is added to it, so with a limit of 3 the counts
            // 0, 1 and 2 teach.
            mTeaching = profile->FirstLevelStarts() < kTeachingStarts;
            profile->CountFirstLevelStart();
        }
    }
    // States not handled above leave mTeaching as it is, so a hint hidden by a pause can return
    // with the next Play.
    Refresh();
}

void SteerHint::LateUpdate() {
    const SnakeHead* head = SnakeCtrl::Head();
    if (head && head->curDir != AxisDir::NONE) {
        mTeaching = false;
        Refresh();
    }
}

void SteerHint::Place(bool padShown) {
    if (view) view->anchoredPosition({0.0f, padShown ? restYWithPad : restY});
}

void SteerHint::Refresh() {
    const FlowManager* flow = FlowManager::TryInstance();
    const bool on = mTeaching && flow && flow->isPlaying();
    // Set before the early return below, so that LateUpdate runs just while the hint is wanted,
    // even if the view needs no change.
    Sleep(!on);
    if (!view || view->activeSelf() == on) return;
    if (on) {
        Place(PlayerData::instance()->IsShowUICtrl());
        // The texts are set before the view shows, so that its first drawn frame reads whole.
        if (swipeText) swipeText->text(StaticLanguage::GetTxt("hint_swipe"));
        if (keysText) keysText->text(StaticLanguage::GetTxt("hint_keys"));
    }
    view->SetActive(on);
}

std::string SteerHint::ShownText() const {
    if (!view || !view->activeInHierarchy()) return {};
    std::string shown = swipeText ? swipeText->text() : std::string();
    if (keys && keys->activeInHierarchy() && keysText) shown += " " + keysText->text();
    return shown;
}
