#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/VisualStateMachine.h"

// Sets the object's visual state machine flying each time the object is switched on: a crosshair starts its
// flight when its pool hands it out.
class FlyOnEnable : public engine::Component {
  protected:
    void OnEnable() override {
        if (auto* fsm = gameObject().GetComponent<engine::VisualStateMachine>()) fsm->SetState("Fly");
    }
};
