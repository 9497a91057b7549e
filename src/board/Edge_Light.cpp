/*
 * Slides a light along one board edge so that it keeps level with the snake's head, and fades it
 * by the head's distance from that edge.
 */
#include "board/Edge_Light.h"

#include <cmath>

#include "framework/Port.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

void Edge_Light::Start() {
    if (!target) target = engine::Ref<IBoardSnake>(QxTool::Port<IBoardSnake>::TryGet());
}

void Edge_Light::Update() {
    if (!target) return;
    // The head and the light are compared in one space: the parent's with boardUnits, else the
    // world's.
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
    if (local)
        gameObject().localPosition(own);
    else
        gameObject().position(own);
    if (imgIcon && maxDis > 0.0f) {
        engine::Color c = imgIcon->color();
        // With maxDis 4, a head 1 away gives 0.75.
        c.a = (maxDis - d) / maxDis;
        imgIcon->color(c);
    }
}
