#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace engine {
class Button;
}
namespace QxTool {
class TweenScale;
}

// A button that gives under the finger: it shrinks a little while held and springs back when let go. A tap
// that comes without a press (a scripted tap, a key) gives a short punch instead.
class PressReaction : public engine::Component {
  public:
    engine::Ref<engine::Button> button;
    engine::Ref<QxTool::TweenScale> tween;

  protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

  private:
    void OnClick();
    bool mDown = false;
    bool mPunch = false;
};
