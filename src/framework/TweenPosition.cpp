/*
 * Moves an object by blending two positions; value() and its setter pick the same space from
 * worldSpace, so reading and writing always agree.
 */
#include "framework/TweenPosition.h"

namespace QxTool {

engine::Vec3 TweenPosition::value() const {
    return worldSpace ? gameObject().position() : gameObject().localPosition();
}

void TweenPosition::value(engine::Vec3 v) {
    if (worldSpace)
        gameObject().position(v);
    else
        gameObject().localPosition(v);
}

void TweenPosition::OnUpdate(float factor, bool) {
    value(from * (1.0f - factor) + to * factor);
}

// Leaves worldSpace as the component has it, and reads the start in that space.
TweenPosition* TweenPosition::Begin(engine::GameObject& go, float duration, engine::Vec3 pos) {
    TweenPosition* comp = QxTweener::Begin<TweenPosition>(go, duration);
    comp->from = comp->value();
    comp->to = pos;
    comp->EndAtOnceWhenInstant(duration);
    return comp;
}

TweenPosition* TweenPosition::Begin(engine::GameObject& go, float duration, engine::Vec3 pos,
                                    bool worldSpace) {
    TweenPosition* comp = QxTweener::Begin<TweenPosition>(go, duration);
    // Must be set before value() is read, or from would be taken in the wrong space.
    comp->worldSpace = worldSpace;
    comp->from = comp->value();
    comp->to = pos;
    comp->EndAtOnceWhenInstant(duration);
    return comp;
}

}  // namespace QxTool
