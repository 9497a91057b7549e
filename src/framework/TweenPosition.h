#pragma once

#include "framework/QxTweener.h"
#include "platform/Math.h"

namespace QxTool {

// Moves its object from `from` to `to`: the world position with `worldSpace`, else the local one.
class TweenPosition : public QxTweener {
  public:
    engine::Vec3 from;
    engine::Vec3 to;
    bool worldSpace = false;

    engine::Vec3 value() const;
    void value(engine::Vec3 v);

    static TweenPosition* Begin(engine::GameObject& go, float duration, engine::Vec3 pos);
    static TweenPosition* Begin(engine::GameObject& go, float duration, engine::Vec3 pos, bool worldSpace);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

  protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace QxTool
