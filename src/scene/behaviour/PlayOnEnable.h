#pragma once

#include <string>

#include "platform/Animator.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

// Plays an animation state of the object's animator each time the object is switched on (pooled effects).
class PlayOnEnable : public engine::Component {
  public:
    std::string state;

  protected:
    void OnEnable() override {
        if (auto* a = gameObject().GetComponent<engine::Animator>()) a->Play(state, 0.0f);
    }
};
