#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace engine {
class GameObject;
}

// Follows another object sideways: every frame its local x moves toward the target's local x by the fraction
// `time` (1: onto it), keeping its own height and depth.
class FollowX : public engine::Component {
  public:
    float time = 1.0f;
    engine::Ref<engine::GameObject> target;

  protected:
    void Update() override;
};
