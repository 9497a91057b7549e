/*
 * Turns an object about z, either along the shorter arc through LerpAngle or by blending the given
 * angles directly.
 */
#include "framework/TweenRotation.h"

#include <cmath>

namespace QxTool {

float LerpAngle(float a, float b, float t) {
    // From 350 to 10 the difference of -340 becomes 20, so halfway gives 360; the result is not
    // wrapped. An exact half turn always goes in the positive direction.
    float delta = std::fmod(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta <= -180.0f) delta += 360.0f;
    return a + delta * t;
}

engine::Vec3 TweenRotation::value() const {
    return {0.0f, 0.0f, gameObject().localRotation()};
}

// Only z reaches the object; x and y are dropped, and read back as 0.
void TweenRotation::value(engine::Vec3 v) {
    gameObject().localRotation(v.z);
}

void TweenRotation::OnUpdate(float factor, bool) {
    if (quaternionLerp)
        value({0.0f, 0.0f, LerpAngle(from.z, to.z, factor)});
    else
        value(from * (1.0f - factor) + to * factor);
}

TweenRotation* TweenRotation::Begin(engine::GameObject& go, float duration, engine::Vec3 rotation) {
    TweenRotation* comp = QxTweener::Begin<TweenRotation>(go, duration);
    comp->from = comp->value();
    comp->to = rotation;
    comp->EndAtOnceWhenInstant(duration);
    return comp;
}

}  // namespace QxTool
