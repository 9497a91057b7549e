/*
 * Blends an object's local scale linearly between two vectors, reading and writing through the
 * value() pair.
 */
#pragma once

#include "framework/QxTweener.h"
#include "platform/Math.h"

namespace QxTool {

// Scales its object from `from` to `to` (local scale).
class TweenScale : public QxTweener {
  public:
    engine::Vec3 from{1.0f, 1.0f, 1.0f};
    engine::Vec3 to{1.0f, 1.0f, 1.0f};

    engine::Vec3 value() const { return gameObject().localScale(); }
    void value(engine::Vec3 v) { gameObject().localScale(v); }

    static TweenScale* Begin(engine::GameObject& go, float duration, engine::Vec3 scale);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

  protected:
    // Each axis blends separately: from 1 to 3 at factor 0.25 gives 1.5. The factor is not clamped
    // here, so one above 1 overshoots the end.
    void OnUpdate(float factor, bool) override { value(from * (1.0f - factor) + to * factor); }
};

}  // namespace QxTool
