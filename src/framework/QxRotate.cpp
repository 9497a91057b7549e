/*
 * Adds one frame's turn about z to the object's local rotation, on whichever clock
 * `ignoreTimeScale` selects.
 */
#include "framework/QxRotate.h"

#include "framework/QxTime.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace QxTool {

void QxRotate::Rotate() {
    const float dt = ignoreTimeScale ? QxTime::deltaTime() : engine::Time::deltaTime();
    engine::GameObject& go = gameObject();
    go.localRotation(go.localRotation() + rotateSpeed.z * dt);
}

}  // namespace QxTool
