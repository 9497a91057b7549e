#pragma once

#include "platform/Component.h"
#include "platform/DragHandler.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {

class GameObject;

// A scroll view: its own rectangle is the view, `content` the object that moves inside it. A finger dragged
// across the view moves the content along the axes that scroll; let go, it glides on and slows down. The
// content is held so that it always covers the view where it is larger (no empty edge shows) and sits at the
// view's left or top edge where it is smaller. The mouse wheel turned over the view scrolls it too, a notch
// at a time; a view that scrolls only sideways takes the wheel's turns down as moves towards its end.
class ScrollRect : public Component, public IDragHandler, public IScrollHandler {
  public:
    Ref<GameObject> content;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    // The part of its speed the content keeps after one second of gliding.
    float decelerationRate = 0.135f;
    // How far one notch of the wheel moves the content, in the view's own units.
    float scrollSensitivity = 100.0f;
    // World units (pixels) per second; 0 while dragged or at rest.
    Vec2 velocity;

    bool dragging() const { return mDragging; }
    // Moves the content by `delta` world units along the axes that scroll, then holds it to the view.
    void MoveContent(Vec2 delta);
    // Holds the content to the view without moving it otherwise.
    void ClampContent();
    void StopMovement() { velocity = {}; }

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(Vec2 notches) override;

  protected:
    void LateUpdate() override;
    void OnDisable() override;

  private:
    bool mDragging = false;
};

}  // namespace engine
