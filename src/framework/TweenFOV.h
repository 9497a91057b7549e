#pragma once

#include "framework/QxTweener.h"
#include "platform/Object.h"

namespace engine {
class Camera;
}

namespace QxTool {

// Changes the field of view of the camera on its object from `from` to `to` (degrees): a narrower view zooms
// the world in.
class TweenFOV : public QxTweener {
  public:
    float from = 60.0f;
    float to = 60.0f;

    engine::Camera* cachedCamera();
    // The camera's field of view; 0 without a camera.
    float value();
    void value(float v);

    static TweenFOV* Begin(engine::GameObject& go, float duration, float to);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

  protected:
    void OnUpdate(float factor, bool) override { value(from * (1.0f - factor) + to * factor); }

  private:
    engine::Ref<engine::Camera> mCam;
};

}  // namespace QxTool
