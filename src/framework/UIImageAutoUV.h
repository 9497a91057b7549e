#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace engine {
class Image;
}

namespace QxTool {

// Scrolls an image's picture inside its rectangle by (`speedX`, `speedY`) picture widths and heights per
// second of game time: drifting clouds, a moving pattern behind a menu. The image is the own object's when
// unset.
class UIImageAutoUV : public engine::Component {
  public:
    engine::Ref<engine::Image> image;
    float speedX = 0.2f;
    float speedY = 0.2f;

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace QxTool
