#pragma once

#include "framework/QxTweener.h"
#include "platform/Object.h"

namespace engine {
class CanvasGroup;
}

// The scene's own tweener kind: fades its object's subtree from `from` to `to` through a canvas group on the
// object (added when there is none).
class TweenAlpha : public QxTool::QxTweener {
  public:
    float from = 1.0f;
    float to = 1.0f;

    float value();
    void value(float v);

    static TweenAlpha* Begin(engine::GameObject& go, float duration, float alpha);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

  protected:
    void OnUpdate(float factor, bool) override { value(from * (1.0f - factor) + to * factor); }

  private:
    engine::CanvasGroup* group();
    engine::Ref<engine::CanvasGroup> mGroup;
};
