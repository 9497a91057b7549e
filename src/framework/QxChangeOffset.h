#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {
class Image;
}

namespace QxTool {

// Scrolls the pictures of `rends` inside their rectangles at `changeSpeed` (picture widths and heights per
// second): clouds drifting, stripes running. Images without a picture are skipped.
class QxChangeOffset : public engine::Component {
  public:
    std::vector<engine::Ref<engine::Image>> rends;
    engine::Vec2 changeSpeed;
    // Run on the framework clock (QxTime) instead of the engine's scaled time.
    bool ignoreTimeScale = false;

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace QxTool
