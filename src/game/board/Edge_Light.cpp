/*
 * Slides a glow along one border level with the snake head and sets its opacity from the head's
 * distance. Each Update measures, moves and fades; outside play, a frame that changed nothing puts
 * the light to sleep, and OnFlowChanged wakes it.
 */
#include "game/board/Edge_Light.h"

#include <cmath>

#include "framework/EventTools.h"
#include "game/flow/FlowManager.h"
#include "game/snake/SnakeCtrl.h"
#include "game/snake/SnakeHead.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

void Edge_Light::Start() {
    if (!target) target = engine::Ref<SnakeHead>(SnakeCtrl::Head());
    if (FlowManager* flow = FlowManager::TryInstance()) {
        mRestsOutOfPlay = true;
        mPlaying = flow->isPlaying();
        QxTool::SubscribeWhileAlive(flow->eventOnState, this, &Edge_Light::OnFlowChanged);
    }
}

void Edge_Light::OnFlowChanged(E_FlowState) {
    // The flow's own state, not the one announced: a reset is announced while the state stays as it was.
    if (FlowManager* flow = FlowManager::TryInstance()) mPlaying = flow->isPlaying();
    Sleep(false);
}

void Edge_Light::Update() {
    if (!target) {
        Sleep(true);  // set once, at the start
        return;
    }
    engine::GameObject* parent = gameObject().parent();
    const bool local = boardUnits && parent;
    // The head and the light must be measured in the same space, or the distance mixes units.
    engine::Vec3 head =
        local ? parent->InverseTransformPoint(target->centerWorldPos()) : target->centerWorldPos();
    engine::Vec3 own = local ? gameObject().localPosition() : gameObject().position();
    float d;
    // A horizontal border takes the head's x and keeps its own y; the gap in y drives the fade.
    if (isHor) {
        d = std::fabs(own.y - head.y);
        own.x = head.x;
    } else {
        d = std::fabs(own.x - head.x);
        own.y = head.y;
    }
    bool moved = false;
    if (mRestsOutOfPlay && !mPlaying) {
        // Compared before the new position is written, as afterwards the two would match and the
        // light would rest too early.
        const engine::Vec3 was = local ? gameObject().localPosition() : gameObject().position();
        moved = !(was == own);
    }
    if (local)
        gameObject().localPosition(own);
    else
        gameObject().position(own);
    if (imgIcon && maxDis > 0.0f) {
        engine::Color c = imgIcon->color();
        // With a `maxDis` of 10, a head 4 away gives 0.6; beyond 10 the value turns negative.
        const float alpha = (maxDis - d) / maxDis;
        if (c.a != alpha) moved = true;
        c.a = alpha;
        imgIcon->color(c);
    }
    if (mRestsOutOfPlay && !mPlaying && !moved) Sleep(true);
}
