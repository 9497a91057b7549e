#include "scene/behaviour/DoorEntry.h"

#include <algorithm>
#include <cmath>

#include "game/board/Door.h"
#include "game/board/MapManager.h"
#include "game/flow/FlowManager.h"
#include "game/snake/ISnakeScaleToDoor.h"
#include "game/snake/SnakeBody.h"
#include "game/snake/SnakeCtrl.h"
#include "game/snake/SnakeHead.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

namespace {
// How near the door (in places) a part begins to shrink: it slides in at full size first.
constexpr float kShrinkFrom = 0.6f;

void Unscale(const engine::Ref<engine::Image>& img) {
    if (img) img->gameObject().localScale({1.0f, 1.0f, 1.0f});
}
}  // namespace

void DoorEntry::Awake() {
    FlowManager::Subscribe(&FlowManager::eventOnState, this, &DoorEntry::OnState);
}

void DoorEntry::OnState(E_FlowState e) {
    if (e == E_FlowState::Success) {
        // At the end of the frame: the step that reached the door may still add a segment after it.
        Invoke([this] { Begin(); }, 0.0f);
    } else if (e == E_FlowState::Reset || e == E_FlowState::Menu) {
        CancelInvoke();
        enabled(false);
        Restore();
    }
}

void DoorEntry::Begin() {
    mParts.clear();
    mPath.clear();
    SnakeCtrl* ctrl = snake.get();
    SnakeHead* head = ctrl ? ctrl->head.get() : nullptr;
    if (!head) return;
    engine::GameObject& parent = ctrl->gameObject();
    MapManager* map = MapManager::instance();
    const Door* door = map ? map->door.get() : nullptr;
    // The head has reached the door's cell; its picture may still be on the way.
    mPath.push_back(door ? parent.InverseTransformPoint(door->gameObject().position())
                         : head->curAxisPos.GetPos());
    mParts.emplace_back(head);
    mPath.push_back(head->gameObject().localPosition());
    for (SnakeBody* b = head->bodyBegin; b; b = b->next()) {
        mParts.emplace_back(b);
        mPath.push_back(b->gameObject().localPosition());
    }
    mSteps.assign(mParts.size(), -1);
    const float n = static_cast<float>(mParts.size());
    duration = std::clamp(n * secondsPerPart, minSeconds, maxSeconds);
    ResetToBeginning();
    PlayForward();
}

engine::Vec3 DoorEntry::PathAt(float index) const {
    const float last = static_cast<float>(mPath.size() - 1);
    index = std::clamp(index, 0.0f, last);
    const size_t i = static_cast<size_t>(std::floor(index));
    if (i + 1 >= mPath.size()) return mPath.back();
    return engine::Vec3::Lerp(mPath[i], mPath[i + 1], index - static_cast<float>(i));
}

void DoorEntry::OnUpdate(float factor, bool) {
    if (mParts.empty() || steps <= 0) return;
    const size_t n = mParts.size();
    const float g = factor * static_cast<float>(n);
    for (size_t i = 0; i < n; ++i) {
        engine::Component* part = mParts[i].get();
        if (!part) continue;
        // Every part moves on by g places along the path; the door is place 0.
        const float place = static_cast<float>(i + 1) - g;
        part->gameObject().localPosition(PathAt(place));
        if (place >= kShrinkFrom) continue;
        // Close to the door the part shrinks into it, and the joint of the part behind it with it: every step
        // from the last one taken to this frame's, so that none is skipped however the frames fall.
        const float into = (kShrinkFrom - place) / kShrinkFrom;
        const int cur = std::clamp(static_cast<int>(std::lround(into * static_cast<float>(steps))), 0, steps);
        auto* self = dynamic_cast<ISnakeScaleToDoor*>(part);
        auto* behind = i + 1 < n ? dynamic_cast<ISnakeScaleToDoor*>(mParts[i + 1].get()) : nullptr;
        for (int step = mSteps[i] + 1; step <= cur; ++step) {
            if (self) self->ScaleToDoor(step, steps);
            if (behind) behind->ScaleToDoorByBetween(step, steps);
        }
        mSteps[i] = std::max(mSteps[i], cur);
    }
    // Each joint stays between its segment and the part ahead.
    const engine::Image* ahead = nullptr;
    for (size_t i = 0; i < n; ++i) {
        engine::Component* part = mParts[i].get();
        if (!part) continue;
        if (auto* h = dynamic_cast<SnakeHead*>(part)) {
            ahead = h->imgIcon.get();
        } else if (auto* b = dynamic_cast<SnakeBody*>(part)) {
            if (b->imgBetween && b->img && ahead)
                b->imgBetween->gameObject().position(
                    (b->img->gameObject().position() + ahead->gameObject().position()) * 0.5f);
            ahead = b->img.get();
        }
    }
}

void DoorEntry::Restore() {
    mParts.clear();
    mPath.clear();
    mSteps.clear();
    SnakeCtrl* ctrl = snake.get();
    if (!ctrl) return;
    if (SnakeHead* head = ctrl->head.get()) Unscale(head->imgIcon);
    for (const auto* list : {&ctrl->curBodys, &ctrl->poolBody})
        for (SnakeBody* b : *list) {
            if (!b) continue;
            Unscale(b->img);
            Unscale(b->imgBetween);
        }
}
