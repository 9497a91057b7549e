#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

// A 2D box collision shape on an object: its size and the offset of its centre from the object's position, in
// the object's local units. Nothing in the engine simulates it; it is the shape that touches and overlaps are
// measured against.
class BoxCollider2D : public Component {
  public:
    Vec2 size{1.0f, 1.0f};
    Vec2 offset;
};

}  // namespace engine
