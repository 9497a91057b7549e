#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {
class GameObject;
class GridLayoutGroup;
}  // namespace engine

namespace QxTool {

// Makes a grid's cells as wide and/or as high as a rectangle: before the first frame, and every frame when
// `everyFrameUpdate` (a rectangle that follows the screen).
class UIGridFit : public engine::Component {
  public:
    engine::Ref<engine::GridLayoutGroup> grd;
    // The rectangle measured; the own object when unset.
    engine::Ref<engine::GameObject> rt;
    bool everyFrameUpdate = false;
    bool fitWidth = false;
    bool fitHeight = false;
    // The cell size worked out last.
    engine::Vec2 size;

    void CheckFit();

  protected:
    void Start() override;
    void Update() override;
};

}  // namespace QxTool
