#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Input.h"

namespace QxTool {

// Raises `action` on every frame on which `key` went down (the back key by default).
class OnKeyDownEvent : public engine::Component {
  public:
    engine::KeyCode key = engine::KeyCode::Escape;
    engine::Event<> action;

  protected:
    void Update() override {
        if (engine::Input::GetKeyDown(key)) action.Raise();
    }
};

}  // namespace QxTool
