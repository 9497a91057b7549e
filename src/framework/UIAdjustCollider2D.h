#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace engine {
class BoxCollider2D;
class GameObject;
}  // namespace engine

// Fits a 2D box shape to a user-interface rectangle: centred on the rectangle whatever its pivot, and
// `sizeValue` units smaller each way, so that touching neighbours do not overlap.
class UIAdjustCollider2D : public engine::Component {
  public:
    static constexpr float sizeValue = 5.0f;

    // The rectangle; the own object when unset.
    engine::Ref<engine::GameObject> rect;
    engine::Ref<engine::BoxCollider2D> boxCol;
    bool isLog = false;

    void Refresh();

  protected:
    void Start() override { Refresh(); }
};
