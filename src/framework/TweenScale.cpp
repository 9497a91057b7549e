/*
 * Starts a scale tween from the object's present local scale, setting both ends before the instant
 * case is handled.
 */
#include "framework/TweenScale.h"

namespace QxTool {

TweenScale* TweenScale::Begin(engine::GameObject& go, float duration, engine::Vec3 scale) {
    TweenScale* comp = QxTweener::Begin<TweenScale>(go, duration);
    comp->from = comp->value();
    comp->to = scale;
    comp->EndAtOnceWhenInstant(duration);
    return comp;
}

}  // namespace QxTool
