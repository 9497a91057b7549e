/*
 * Keeps one main camera slot, which an enabled camera takes only when it is empty and frees when
 * disabled.
 */
#include "platform/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/Statics.h"

namespace engine {

namespace {

Ref<Camera>& MainSlot() {
    static Ref<Camera> slot;
    ENGINE_REGISTER_STATIC_RESET([] { MainSlot() = Ref<Camera>(); });
    return slot;
}
}  // namespace

Camera* Camera::main() {
    return MainSlot().get();
}

float Camera::zoom() const {
    const float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
    // 60 degrees gives 1; 30 gives 0.577 / 0.268, about 2.15. The clamp keeps the divisor above
    // zero.
    return std::tan(kReferenceFieldOfView * 0.5f * kDegToRad) / std::tan(fov * 0.5f * kDegToRad);
}

void Camera::OnEnable() {
    if (!MainSlot()) MainSlot() = Ref<Camera>(this);
}

void Camera::OnDisable() {
    if (MainSlot().get() == this) MainSlot() = Ref<Camera>();
}

}  // namespace engine
