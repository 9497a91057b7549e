/*
 * Reads and writes the field of view through a camera reference that is looked up on first use,
 * and looked up again while it is empty.
 */
#include "framework/TweenFOV.h"

#include "platform/Camera.h"

namespace QxTool {

engine::Camera* TweenFOV::cachedCamera() {
    if (!mCam) mCam = engine::Ref<engine::Camera>(GetComponent<engine::Camera>());
    return mCam.get();
}

float TweenFOV::value() {
    engine::Camera* cam = cachedCamera();
    return cam ? cam->fieldOfView : 0.0f;
}

void TweenFOV::value(float v) {
    if (engine::Camera* cam = cachedCamera()) cam->fieldOfView = v;
}

// Starts from the present view, so a new run begins without a jump.
TweenFOV* TweenFOV::Begin(engine::GameObject& go, float duration, float to) {
    TweenFOV* comp = QxTweener::Begin<TweenFOV>(go, duration);
    comp->from = comp->value();
    comp->to = to;
    comp->EndAtOnceWhenInstant(duration);
    return comp;
}

}  // namespace QxTool
