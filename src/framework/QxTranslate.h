#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace QxTool {

// Moves its object for `moveTime` seconds: either at a velocity (`displacement` per second along its own
// axes) or by an offset (`addPos`, reached at the end). Positions are in the parent's space, so a move looks
// the same on every screen size.
class QxTranslate : public engine::Component {
  public:
    bool moveOnEnable = false;
    bool isDisplacement = true;
    engine::Vec3 displacement;
    engine::Vec3 addPos;
    float moveTime = 1.0f;
    // Run on the framework clock (QxTime) instead of the engine's scaled time.
    bool ignoreTimeScale = false;
    float timeParam = 0.0f;
    engine::Vec3 formPos;
    engine::Vec3 toPos;

    void Begin();
    void BeginByDis(engine::Vec3 dis, float time);
    void BeginByAdd(engine::Vec3 pos, float time);
    bool isMoving() const { return timeParam < moveTime; }

  protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

  private:
    bool mBegun = false;
};

}  // namespace QxTool
