#pragma once

#include <vector>

#include "framework/Singleton.h"
#include "platform/Math.h"
#include "platform/Object.h"

class Brick;
namespace engine {
class GameObject;
class VisualStateMachine;
}  // namespace engine

// The aiming item's crosshairs: a release picks bricks (a brick on the door or a star first) and sends one
// crosshair from the pool "CrossHair" to each; the crosshair's state machine flies it and reports the
// landing, which blows the brick up.
class CrossHair : public Singleton<CrossHair> {
  public:
    static constexpr const char* kPoolName = "CrossHair";

    // The bricks of the last release, indexed by the crosshair that flies to each.
    std::vector<Brick*> targets;

    // Releases `count` crosshairs from the world position `startPos`.
    void Init(engine::Vec3 startPos, int count);
    // A crosshair has landed: its state machine's "index" names its brick.
    void Request(engine::VisualStateMachine& f);
    // A new board: the targets are forgotten and the crosshairs still flying are called back.
    void Reset();

  private:
    std::vector<engine::Ref<engine::GameObject>> mFlying;
};
