#pragma once

#include "platform/Math.h"

namespace engine {

class Button;
class Scene;

// Turns the first finger (or the mouse standing in for it) into taps on buttons: a press starts on the
// topmost button under the finger and clicks it when the finger lifts over that same button, so a tap that
// slides off a button (a swipe that began on it) does nothing.
class PointerInput {
  public:
    // Once per frame, after the backend has filled Input and before the scene's frame runs.
    static void Step(Scene& scene);
    // The button a tap at `point` (pixels, y up) reaches. The topmost hit target under the point decides:
    // images with raycastTarget and buttons' target graphics count, in drawing order (last drawn on top), so
    // an image over a button shields it. Null when that target belongs to no active, interactable button.
    static Button* HitTest(const Scene& scene, Vec2 point);
    // The button held down right now while the finger is still over it (its pressed look), or null.
    static Button* pressed();
};

}  // namespace engine
