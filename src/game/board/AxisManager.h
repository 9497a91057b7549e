#pragma once

#include "game/board/AxisDir.h"
#include "platform/Component.h"
#include "platform/Math.h"

// The board's unit: one cell is 128 local units square. As a scene component it has no behaviour of its own.
class AxisManager : public engine::Component {
  public:
    static constexpr int Unit = 128;

    static engine::Vec3 GetUnitPos(int x, int y) {
        return {static_cast<float>(x * Unit), static_cast<float>(y * Unit), 0.0f};
    }
    static engine::Vec2 GetUnitSize(int x, int y) {
        return {static_cast<float>(x * Unit), static_cast<float>(y * Unit)};
    }
    // `p` moved one cell against `dir`.
    static engine::Vec3 GetBackPos(engine::Vec3 p, AxisDir dir);
};
