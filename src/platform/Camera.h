#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {

class GameObject;

// The point of view on the game's world. Its object's position is the point of the world on which the camera
// looks; at rest (no shake, the reference field of view) the world is drawn exactly where it lies. The
// subtree `world` is drawn through the camera: when a shake moves the camera away from where it stands the
// world moves the other way on the screen, when it turns the camera the world turns the other way about that
// point, and a narrower field of view zooms the world in about it. Everything outside `world` is the user
// interface: it follows only the share of a shake meant for it (`guiShakeOffset`, `guiShakeRotation`).
// Taps are tested against where things lie, not where a shake shows them for a moment.
class Camera : public Component {
  public:
    static constexpr float kReferenceFieldOfView = 60.0f;

    // The enabled camera that draws the world (the first one enabled), or null.
    static Camera* main();

    Ref<GameObject> world;
    // Degrees, kept within 1 to 179 when used.
    float fieldOfView = kReferenceFieldOfView;
    // Where a shake puts the camera this frame, relative to where it stands (world units, degrees).
    Vec3 shakeOffset;
    float shakeRotation = 0.0f;
    Vec3 guiShakeOffset;
    float guiShakeRotation = 0.0f;

    // How much bigger the world is drawn than at the reference field of view.
    float zoom() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
