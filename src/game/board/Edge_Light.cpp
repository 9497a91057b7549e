#include "game/board/Edge_Light.h"

#include <cmath>

#include "framework/EventTools.h"
#include "framework/Port.h"
#include "game/board/FlowLinks.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

void Edge_Light::Start() {
    if (!target) target = engine::Ref<IBoardSnake>(QxTool::Port<IBoardSnake>::TryGet());
    if (IPlayFlow* flow = QxTool::Port<IPlayFlow>::TryGet()) {
        mRestsOutOfPlay = true;
        mPlaying = flow->isPlaying();
        QxTool::SubscribeWhileAlive(flow->StateChangedEvent(), this, &Edge_Light::OnFlowChanged);
    }
}

void Edge_Light::OnFlowChanged() {
    if (IPlayFlow* flow = QxTool::Port<IPlayFlow>::TryGet()) mPlaying = flow->isPlaying();
    Sleep(false);
}

void Edge_Light::Update() {
    if (!target) {
        Sleep(true);  // set once, at the start
        return;
    }
    engine::GameObject* parent = gameObject().parent();
    const bool local = boardUnits && parent;
    engine::Vec3 head =
        local ? parent->InverseTransformPoint(target->centerWorldPos()) : target->centerWorldPos();
    engine::Vec3 own = local ? gameObject().localPosition() : gameObject().position();
    float d;
    if (isHor) {
        d = std::fabs(own.y - head.y);
        own.x = head.x;
    } else {
        d = std::fabs(own.x - head.x);
        own.y = head.y;
    }
    bool moved = false;
    if (mRestsOutOfPlay && !mPlaying) {
        const engine::Vec3 was = local ? gameObject().localPosition() : gameObject().position();
        moved = !(was == own);
    }
    if (local)
        gameObject().localPosition(own);
    else
        gameObject().position(own);
    if (imgIcon && maxDis > 0.0f) {
        engine::Color c = imgIcon->color();
        const float alpha = (maxDis - d) / maxDis;
        if (c.a != alpha) moved = true;
        c.a = alpha;
        imgIcon->color(c);
    }
    if (mRestsOutOfPlay && !mPlaying && !moved) Sleep(true);
}
