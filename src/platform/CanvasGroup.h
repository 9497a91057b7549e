#pragma once

#include "platform/Component.h"

namespace engine {

// Fades a whole subtree: every picture, text and particle under the object is drawn with its own alpha times
// this one (and times that of any group above), so a panel fades as one piece and keeps its inner contrasts.
class CanvasGroup : public Component {
  public:
    float alpha = 1.0f;
};

}  // namespace engine
