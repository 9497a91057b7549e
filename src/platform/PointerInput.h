#pragma once

#include "platform/Math.h"

namespace engine {

class Button;
class IDragHandler;
class Scene;

// Turns the first finger (or the mouse standing in for it) into taps on buttons and drags: a press starts on
// the topmost button under the finger and clicks it when the finger lifts over that same button, so a tap
// that slides off a button (a swipe that began on it) does nothing. When the finger went down over a drag
// handler (IDragHandler) and moves past the drag threshold, the handler follows the finger instead and the
// press is dropped. A finger that went down on nothing (a thumb resting on the board) leaves the pointer to
// the next finger that goes down, so a button can be tapped while another finger rests on the screen. A turn of
// the mouse wheel goes to the scroll handler (IScrollHandler) on the topmost hit target under the pointer or
// above it in the tree.
class PointerInput {
  public:
    // Once per frame, after the backend has filled Input and before the scene's frame runs.
    static void Step(Scene& scene);
    // The button a tap at `point` (pixels, y up) reaches. The topmost hit target under the point decides:
    // images with raycastTarget and buttons' target graphics count, in drawing order (last drawn on top), so
    // an image over a button shields it, and none under a rectangle mask counts outside the mask. Null when
    // that target belongs to no active, interactable button.
    static Button* HitTest(const Scene& scene, Vec2 point);
    // Whether a finger could tap `button` where it stands: some point of its rectangle (its centre first,
    // then a grid over it) reaches it, so a button hidden under another piece (a full-screen ad, a dialog)
    // cannot.
    static bool Reachable(const Scene& scene, const Button& button);
    // The drag handler a finger going down at `point` would drag: the first one on the topmost hit target or
    // above it in the tree, or null.
    static IDragHandler* DragHandlerAt(const Scene& scene, Vec2 point);
    // The button held down right now while the finger is still over it (its pressed look), or null.
    static Button* pressed();
    // How far the finger moves before a press becomes a drag: a fifth of a centimetre, in pixels.
    static constexpr float kDragThresholdCm = 0.2f;
    static float dragThreshold();
};

}  // namespace engine
