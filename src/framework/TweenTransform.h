#pragma once

#include "framework/QxTweener.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace QxTool {

// Carries its object from one scene object to another: world position, local scale and turn (the shorter
// way round) between `from` and `to`. Without `from` it starts from where the object was when the tween first
// ran. With `parentWhenFinished` the object ends up a child of `to`.
class TweenTransform : public QxTweener {
  public:
    engine::Ref<engine::GameObject> from;
    engine::Ref<engine::GameObject> to;
    bool parentWhenFinished = false;

    static TweenTransform* Begin(engine::GameObject& go, float duration, engine::GameObject* to);
    static TweenTransform* Begin(engine::GameObject& go, float duration, engine::GameObject* from,
                                 engine::GameObject* to);

  protected:
    void OnUpdate(float factor, bool isFinished) override;

  private:
    bool mCached = false;
    engine::Vec3 mPos;
    float mRot = 0.0f;
    engine::Vec3 mScale;
};

}  // namespace QxTool
