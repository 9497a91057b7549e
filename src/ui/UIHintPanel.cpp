/*
 * Drives the overlay shown while a level's route plays by itself. Flow states arrive in OnState,
 * which shows the pause button, wakes the component and books the end card; while awake,
 * LateUpdate asks HintRoute for the next turn and places the arrow beside the snake's head. mShown
 * carries the turn on display from frame to frame. The play speed is global, so ShowEnd and
 * OnDisable both put it back to 1.
 */
#include "ui/UIHintPanel.h"

#include <algorithm>
#include <string>

#include "framework/QxExtension.h"
#include "framework/SoundManager.h"
#include "game/board/AxisManager.h"
#include "game/flow/FlowManager.h"
#include "game/flow/HintRoute.h"
#include "game/snake/SnakeCtrl.h"
#include "game/snake/SnakeHead.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace {
// The arrow points up: the degrees anticlockwise it turns for each direction, and one cell that way.
float Turned(AxisDir dir) {
    switch (dir) {
        case AxisDir::WEST:
            return 90.0f;
        case AxisDir::EAST:
            return -90.0f;
        case AxisDir::SOUTH:
            return 180.0f;
        default:
            return 0.0f;
    }
}
engine::Vec3 Ahead(AxisDir dir) {
    switch (dir) {
        case AxisDir::NORTH:
            return {0, 1, 0};
        case AxisDir::WEST:
            return {-1, 0, 0};
        case AxisDir::EAST:
            return {1, 0, 0};
        case AxisDir::SOUTH:
            return {0, -1, 0};
        default:
            return {};
    }
}
}  // namespace

void UIHintPanel::Start() {
    FlowManager::Subscribe(&FlowManager::eventOnState, this, &UIHintPanel::OnState);
    if (goContent) goContent->SetActive(HintRoute::running());
}

void UIHintPanel::OnEnable() {
    mShown = {};
    if (goArrow) goArrow->SetActive(false);
    if (goPaused) goPaused->SetActive(false);
    if (goEnd) goEnd->SetActive(false);
    if (imgFast) imgFast->color(normalColour);
}

void UIHintPanel::OnDisable() {
    // Drops a ShowEnd still waiting, so the end card does not come up on a panel that has been
    // left.
    CancelInvoke();
    engine::Time::playSpeed(1);
}

void UIHintPanel::OnState(E_FlowState state) {
    if (!HintRoute::running() || !gameObject().activeInHierarchy()) return;
    if (goPaused) goPaused->SetActive(state == E_FlowState::Pause);
    // LateUpdate puts the component to sleep outside play, so the arrow would not come back
    // without this.
    if (state == E_FlowState::Play) Sleep(false);
    if (state != E_FlowState::Success && state != E_FlowState::Failed) return;
    if (goArrow) goArrow->SetActive(false);
    if (state == E_FlowState::Failed)
        engine::Log::Error("hint: the route of level " + std::to_string(HintRoute::levelId()) +
                           " was lost; its proof no longer wins under the game's rules");
    // The call comes 0.6 seconds later, when the panel may be gone, so the reference is tested
    // then instead of using a bare this.
    engine::Ref<UIHintPanel> self(this);
    Invoke(
        [self] {
            if (self) self->ShowEnd();
        },
        kEndWait);
}

void UIHintPanel::ShowEnd() {
    engine::Time::playSpeed(1);
    if (imgFast) imgFast->color(normalColour);
    QxTool::SoundManager::PlaySound("success", gameObject().position(), 0.0f, 0.0f, 0.0f);
    // With 2 stars, indices 0 and 1 pass the test and index 2 is switched off.
    const int stars = HintRoute::stars();
    for (size_t i = 0; i < goStars.size(); ++i)
        QxTool::QxExtension::SetActiveSafe(goStars[i].get(), stars > static_cast<int>(i));
    if (goEnd) goEnd->SetActive(true);
}

void UIHintPanel::BtnFast() {
    // After arrival the button can only slow down: fast is false, so the speed becomes 1 whatever
    // it was.
    const bool fast = engine::Time::playSpeed() == 1 && !HintRoute::arrived();
    engine::Time::playSpeed(fast ? kFastSpeed : 1);
    if (imgFast) imgFast->color(fast ? fastColour : normalColour);
}

void UIHintPanel::BtnContinue() {
    FlowManager* flow = FlowManager::TryInstance();
    if (flow && flow->curState == E_FlowState::Pause) flow->Continue();
}

void UIHintPanel::BtnPlay() {
    HintRoute::RequestPlay();
}

void UIHintPanel::LateUpdate() {
    // Out of a route's play (another scene, a pause, the end) there is no turn to show until play goes on.
    FlowManager* flow = FlowManager::TryInstance();
    if (!HintRoute::running() || HintRoute::arrived() || !flow || flow->curState != E_FlowState::Play) {
        if (goArrow) goArrow->SetActive(false);
        Sleep(true);
        return;
    }
    PlaceArrow();
}

void UIHintPanel::PlaceArrow() {
    SnakeHead* head = SnakeCtrl::Head();
    if (!goArrow) return;
    if (!head) {
        goArrow->SetActive(false);
        return;
    }
    // A key a moment before it comes, until the head has gone its way; then the next one.
    const int now = HintRoute::framesRun();
    if (mShown.dir != AxisDir::NONE) {
        // The direction alone is not enough, as the head may already face that way before the
        // key's frame. A turn due at frame 100 is dropped from frame 100 on once the head faces
        // its way, and at frame 137 in any case.
        const bool taken = now >= mShown.frame && head->curDir == mShown.dir;
        if (taken || now > mShown.frame + kLeadFrames) mShown = {};
    }
    const LevelProof::Turn* next = HintRoute::NextTurn();
    // Runs in the same call as the drop above, so the next turn can follow without a gap. A turn
    // due at frame 100 first shows at frame 64, as 100 - 64 = 36.
    if (mShown.dir == AxisDir::NONE && next && next->frame - now <= kLeadFrames) mShown = *next;
    if (mShown.dir == AxisDir::NONE) {
        goArrow->SetActive(false);
        return;
    }
    goArrow->SetActive(true);
    // A cell of the board in world units, and in the panel's.
    const engine::GameObject* board = head->gameObject().parent();
    const float cell = AxisManager::Unit * (board ? board->lossyScale().x : 1.0f);
    const engine::GameObject* panel = goArrow->parent();
    // The floor keeps the division below from meeting a zero scale. A cell 50 world units wide on
    // a panel scaled by 0.5 gives an arrow of size 100.
    const float units = std::max(1e-3f, panel ? panel->lossyScale().x : 1.0f);
    goArrow->sizeDelta({cell / units, cell / units});
    // Beside the head's face, on the side it is to turn to.
    const engine::Vec3 face = head->imgIcon ? head->imgIcon->gameObject().position() : head->centerWorldPos();
    goArrow->position(face + Ahead(mShown.dir) * (cell * 0.8f));
    if (goArrowIcon) goArrowIcon->localRotation(Turned(mShown.dir));
}
