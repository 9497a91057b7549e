/*
 * Steers the snake from keys, swipes or a demonstration route, and supplies its segments and their
 * look. UpdateEvent passes at most one direction to the head and then runs the head's own update;
 * swipes reach the head separately through OnSwipe. Segments move between two lists: GetNewBody
 * takes one from poolBody, or builds it from the template, and enters it in curBodys, and
 * AddBodyToPool moves it back. OnDead places the death effect and tells the flow why the run
 * failed.
 */
#include "game/snake/SnakeCtrl.h"

#include <algorithm>

#include "framework/QxTools.h"
#include "game/flow/FlowManager.h"
#include "game/flow/HintRoute.h"
#include "game/snake/SObj_Char.h"
#include "game/snake/SnakeBody.h"
#include "game/snake/SnakeHead.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/Sprite.h"
#include "platform/Time.h"
#include "platform/VisualStateMachine.h"

void SnakeCtrl::Start() {
    FlowManager::Subscribe(&FlowManager::eventOnUpdate, this, &SnakeCtrl::UpdateEvent);
    if (SwipeTools::insatnce) {
        // Nothing here unsubscribes the handler, so it holds a Ref and tests it on each swipe
        // instead of using a bare this.
        engine::Ref<SnakeCtrl> self(this);
        SwipeTools::insatnce->onSwipeDeteced.Add([self](SwipeDirection d) {
            if (self) self->OnSwipe(d);
        });
    }
}

void SnakeCtrl::Init(AxisPos pos, int startLen) {
    if (head) head->Init(pos, startLen);
}

void SnakeCtrl::UpdateEvent() {
    if (!head) return;
    // One direction per frame, in this order; a letter and its arrow are the same key. No key goes down
    // without activity, so a quiet frame looks at none.
    auto pressed = [](engine::KeyCode a, engine::KeyCode b) {
        return engine::Input::GetKeyDown(a) || engine::Input::GetKeyDown(b);
    };
    if (HintRoute::running()) {
        // A demonstration steers by its route's keys alone, each on the frame it was pressed on.
        if (const AxisDir d = HintRoute::Steer(); d != AxisDir::NONE) head->SwitchNextDir(d);
    } else if (engine::Input::activity()) {
        // Up and left pressed in the same frame give NORTH, and the left press is dropped.
        if (pressed(up, upArrow))
            head->SwitchNextDir(AxisDir::NORTH);
        else if (pressed(left, leftArrow))
            head->SwitchNextDir(AxisDir::WEST);
        else if (pressed(right, rightArrow))
            head->SwitchNextDir(AxisDir::EAST);
        else if (pressed(down, downArrow))
            head->SwitchNextDir(AxisDir::SOUTH);
    }
    // Runs after the steering, so the head's update already sees a direction chosen in this frame.
    head->UpdateEvent();
}

void SnakeCtrl::OnSwipe(SwipeDirection obj) {
    // Swipes come as events, outside the game's frames: none steers while play stands still (a pause, or a
    // full-screen ad that stopped time), as no key does.
    FlowManager* flow = FlowManager::TryInstance();
    if (!flow || !flow->isPlaying() || engine::Time::timeScale() <= 0.0f || !head || HintRoute::running())
        return;
    switch (obj) {
        case SwipeDirection::Left:
            head->SwitchNextDir(AxisDir::WEST);
            break;
        case SwipeDirection::Right:
            head->SwitchNextDir(AxisDir::EAST);
            break;
        case SwipeDirection::Up:
            head->SwitchNextDir(AxisDir::NORTH);
            break;
        case SwipeDirection::Down:
            head->SwitchNextDir(AxisDir::SOUTH);
            break;
        default:
            engine::Log::Info(ToString(obj));
            break;
    }
}

SnakeBody* SnakeCtrl::GetNewBody() {
    SnakeBody* body = nullptr;
    if (poolBody.empty()) {
        // With an empty pool and no template there is no segment to give, so callers must be ready
        // for null.
        if (!templateBody) return nullptr;
        body = QxTool::QxTools::AddChild<SnakeBody>(&gameObject(), *templateBody);
    } else {
        body = poolBody.front();
        poolBody.erase(poolBody.begin());
    }
    if (!body) return nullptr;
    // A pooled segment still has the rotation, direction and skin of its last use. Reset clears
    // them before it is shown and applies the current character's skin. It leaves the link to the
    // next segment alone, which DeleteBody has already cleared.
    body->Reset();
    // Drawn beneath the segments and the head already shown.
    body->gameObject().SetAsFirstSibling();
    body->gameObject().name("Body_" + std::to_string(head ? head->bodyCount : 0));
    body->gameObject().SetActive(true);
    curBodys.push_back(body);
    return body;
}

void SnakeCtrl::AddBodyToPool(SnakeBody* body) {
    // A segment may stand in the pool only once; listed twice, it would be handed out by two
    // GetNewBody calls and linked into the chain twice.
    if (std::find(poolBody.begin(), poolBody.end(), body) == poolBody.end()) poolBody.push_back(body);
    auto it = std::find(curBodys.begin(), curBodys.end(), body);
    if (it != curBodys.end()) curBodys.erase(it);
}

void SnakeCtrl::OnDead(E_FailReason reason) {
    if (!ef_Dead || !head) return;
    engine::Vec3 a = head->curAxisPos.GetPos();
    engine::Vec3 b = head->preAxisPos.GetPos();
    // The midpoint between the head's current and previous cells, moved by half a cell of 128 on
    // both axes. For x positions 128 and 256 that is 192 + 64 = 256.
    ef_Dead->localPosition({(a.x + b.x) * 0.5f + 64.0f, (a.y + b.y) * 0.5f + 64.0f, 0.0f});
    ef_Dead->SetActive(true);
    if (fsm) fsm->SetState("Dead");
    if (FlowManager* flow = FlowManager::instance()) flow->Failed(reason);
}

_StructChar SnakeCtrl::GetCurCharInfo() {
    return SObj_Char::GetCurrent();
}

void SnakeCtrl::SetCharBodySkin(engine::Image* img, engine::Image* imgBetween, const _StructChar& skin) {
    // Square and joint share one size and sprite and differ only in colour. The empty record of an
    // unknown character gives size 0 and clear colours.
    engine::Vec2 size{static_cast<float>(skin.bodySize), static_cast<float>(skin.bodySize)};
    const engine::Sprite* sprite = engine::Sprites::Get(skin.body);
    if (img) {
        img->sprite(sprite);
        img->gameObject().sizeDelta(size);
        img->color(skin.bodyCol01);
    }
    if (imgBetween) {
        imgBetween->sprite(sprite);
        imgBetween->gameObject().sizeDelta(size);
        imgBetween->color(skin.bodyCol02);
    }
}

void SnakeCtrl::SetCharBodySkin(const std::vector<engine::Image*>& img,
                                const std::vector<engine::Image*>& imgBetween, const _StructChar& skin) {
    // The first list sets the count: with 3 squares and 2 joints the third square is skinned
    // alone, and surplus joints are left untouched.
    for (size_t i = 0; i < img.size(); ++i)
        SetCharBodySkin(img[i], i < imgBetween.size() ? imgBetween[i] : nullptr, skin);
}
