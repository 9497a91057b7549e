#pragma once

#include "game/board/AxisDir.h"
#include "platform/Component.h"

// An on-screen direction button: steers the snake as a swipe or a key in that direction does.
class UIPressDir : public engine::Component {
  public:
    AxisDir dir = AxisDir::NONE;

    // Bound in the scene to the button's press. Like a swipe, it does nothing unless a level is playing.
    void OnDir();
};
