#pragma once

#include "framework/QxTweener.h"
#include "platform/Math.h"

namespace QxTool {

// Turns its object from `from` to `to` (degrees per axis). The engine turns objects only about the axis
// perpendicular to the screen, so z is the angle that counts. With `quaternionLerp` it takes the shorter way
// round (from 350 to 10 turns by 20 degrees); otherwise it runs through the angles between (back by 340).
class TweenRotation : public QxTweener {
  public:
    engine::Vec3 from;
    engine::Vec3 to;
    bool quaternionLerp = false;

    engine::Vec3 value() const;
    void value(engine::Vec3 v);

    static TweenRotation* Begin(engine::GameObject& go, float duration, engine::Vec3 rotation);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

  protected:
    void OnUpdate(float factor, bool isFinished) override;
};

// The angle at `t` on the shorter way from `a` to `b` (degrees).
float LerpAngle(float a, float b, float t);

}  // namespace QxTool
