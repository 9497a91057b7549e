/*
 * Moves an object a little each frame until timeParam reaches moveTime, which is also how the idle
 * state is stored. The Begin variants fill in the parameters and then reset the timer; Update adds
 * the frame time and applies either a velocity or an interpolation between two fixed points.
 */
#include "framework/QxTranslate.h"

#include <cmath>

#include "framework/QxTime.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace QxTool {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
}

void QxTranslate::Start() {
    // Idle until told to move, unless a move began already (on activation or from a caller).
    if (!moveOnEnable && !mBegun) timeParam = moveTime;
}

void QxTranslate::OnEnable() {
    if (moveOnEnable) Begin();
}

void QxTranslate::Begin() {
    mBegun = true;
    timeParam = 0.0f;
    if (!isDisplacement) {
        // Both ends are fixed here, so changing addPos during a move has no effect until the next
        // Begin.
        formPos = gameObject().localPosition();
        toPos = formPos + addPos;
    }
}

void QxTranslate::BeginByDis(engine::Vec3 dis, float time) {
    moveTime = time;
    displacement = dis;
    isDisplacement = true;
    Begin();
}

void QxTranslate::BeginByAdd(engine::Vec3 pos, float time) {
    moveTime = time;
    addPos = pos;
    isDisplacement = false;
    Begin();
}

void QxTranslate::Update() {
    if (timeParam >= moveTime) return;
    const float dt = ignoreTimeScale ? QxTime::deltaTime() : engine::Time::deltaTime();
    timeParam += dt;
    engine::GameObject& go = gameObject();
    if (isDisplacement) {
        // Along its own axes: the velocity turns with the object.
        const float r = go.localRotation() * kDegToRad;
        const float c = std::cos(r);
        const float s = std::sin(r);
        const engine::Vec3 d = displacement * dt;
        // Rotates the step about z: at 90 degrees a step of (1, 0) becomes (0, 1).
        go.localPosition(go.localPosition() + engine::Vec3{d.x * c - d.y * s, d.x * s + d.y * c, d.z});
    } else {
        const float t = moveTime > 0.0f ? timeParam / moveTime : 1.0f;
        go.localPosition(engine::Vec3::Lerp(formPos, toPos, t));
    }
}

}  // namespace QxTool
