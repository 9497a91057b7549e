#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace QxTool {

// Spins its object at `rotateSpeed` degrees per second. The engine turns objects only about the axis
// perpendicular to the screen, so z is the speed that counts; about that axis its own and the world's axes
// are the same.
class QxRotate : public engine::Component {
  public:
    bool isLocal = true;
    engine::Vec3 rotateSpeed;
    bool isAuto = true;
    // Run on the framework clock (QxTime) instead of the engine's scaled time.
    bool ignoreTimeScale = false;

    // One frame's turn.
    void Rotate();

  protected:
    void Update() override {
        if (isAuto) Rotate();
    }
};

}  // namespace QxTool
