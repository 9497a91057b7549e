#pragma once

#include "game/flow/E_FlowState.h"
#include "platform/Component.h"
#include "platform/Object.h"

namespace engine {
class Image;
}
class SnakeHead;

// A glow on one border of the board that follows the snake head along it and fades with the head's distance.
class Edge_Light : public engine::Component {
  public:
    bool isHor = true;
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<SnakeHead> target;
    float maxDis = 10.0f;
    // Measure in the units of the light's parent (the board) instead of world units, so that the glow's reach
    // does not change with the screen's size.
    bool boardUnits = false;

  protected:
    void Start() override;
    void Update() override;

  private:
    void OnFlowChanged(E_FlowState state);
    // Out of play the head stays where it is: the light rests once it has caught up, until the flow's state
    // changes. Without a flow (a board on its own) it follows every frame.
    bool mRestsOutOfPlay = false;
    bool mPlaying = false;
};
