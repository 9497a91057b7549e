#pragma once

#include "platform/Math.h"

namespace engine {

// What a drag handler hears about the finger: where it is, how far it moved since the last event, and where
// it went down (pixels, y up).
struct PointerEventData {
    Vec2 position;
    Vec2 delta;
    Vec2 pressPosition;
};

// A component that follows a finger dragged across it, or across anything below it in the tree that is not a
// drag handler itself (a button in a scrolling list hands its drag to the list). Once the finger has moved
// past the drag threshold the pointer input calls OnBeginDrag, then OnDrag on every move, then OnEndDrag when
// the finger lifts; the press of the button under the finger is dropped, so a drag never taps.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData& data) = 0;
    virtual void OnEndDrag(const PointerEventData&) {}
};

// A component that the mouse wheel scrolls when it turns over it, or over anything below it in the tree that
// is not one itself: the pointer input hands it the turn in notches (y away from the player positive).
class IScrollHandler {
  public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(Vec2 notches) = 0;
};

}  // namespace engine
