#include "platform/PointerInput.h"

#include <cmath>
#include <vector>

#include "platform/Button.h"
#include "platform/DragHandler.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Object.h"
#include "platform/RectMask.h"
#include "platform/Scene.h"
#include "platform/Statics.h"

namespace engine {

namespace {

struct PointerState {
    Ref<Button> pressed;
    // -1 while no finger is followed.
    int finger = -1;
    bool over = false;
    // The drag handler under the press, and whether its drag has begun.
    Ref<IDragHandler> drag;
    bool dragging = false;
    Vec2 pressPosition;
};

PointerState& State() {
    static PointerState state;
    ENGINE_REGISTER_STATIC_RESET([] { State() = PointerState{}; });
    return state;
}

// Whether the object's rectangle, turned with the object about its pivot, holds the point.
bool Contains(const GameObject& go, Vec2 point) {
    // Turns the point back by the object's angle instead of turning the rectangle: at 90 degrees
    // about (0, 0), the point (0, 10) becomes (10, 0).
    float degrees = go.rotation();
    if (degrees != 0.0f) {
        Vec3 pivot = go.position();
        float r = -degrees * kDegToRad;
        float c = std::cos(r);
        float s = std::sin(r);
        Vec2 d{point.x - pivot.x, point.y - pivot.y};
        point = {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
    }
    Rect rect = go.worldRect();
    // A mirrored object (negative scale) has a rectangle of negative size.
    if (rect.width < 0) {
        // For example, x 100 with width -40 becomes x 60 with width 40.
        rect.x += rect.width;
        rect.width = -rect.width;
    }
    if (rect.height < 0) {
        rect.y += rect.height;
        rect.height = -rect.height;
    }
    return rect.Contains(point);
}

struct Search {
    Vec2 point;
    // Borrowed from the caller, whose list must outlive the search.
    const std::vector<Button*>& buttons;
    const GameObject* top = nullptr;
    const Image* topImage = nullptr;
};

bool IsTargetGraphic(const Image* image, const std::vector<Button*>& buttons) {
    for (const Button* b : buttons)
        if (b->targetGraphic.get() == image) return true;
    return false;
}

// Walks in drawing order (parents before children, siblings in order), so the last hit found is on top.
// Nothing under a rectangle mask is hit outside its rectangle, where it is not drawn either.
void Visit(const GameObject& go, Search& search) {
    if (!go.activeInHierarchy()) return;
    if (const auto* mask = go.GetComponent<RectMask>();
        mask && mask->enabled() && !Contains(go, search.point))
        return;
    for (size_t i = 0; i < go.componentCount(); ++i) {
        const auto* image = dynamic_cast<const Image*>(go.componentAt(i));
        if (!image || !image->enabled()) continue;
        if (!image->raycastTarget && !IsTargetGraphic(image, search.buttons)) continue;
        if (!Contains(go, search.point)) continue;
        search.top = &go;
        search.topImage = image;
    }
    for (size_t i = 0; i < go.childCount(); ++i)
        Visit(*go.GetChild(i), search);
}

// The button that handles a tap on `target`: the one using it as target graphic, else the nearest active one
// on the object or above it.
Button* Owner(const GameObject& target, const Image* image, const std::vector<Button*>& buttons) {
    // Asked first because a button's graphic may sit on an object outside the button's own branch,
    // where the climb below would miss the button.
    for (Button* b : buttons)
        if (b->targetGraphic.get() == image && b->isActiveAndEnabled()) return b;
    for (const GameObject* go = &target; go; go = go->parent()) {
        std::vector<Button*> own;
        go->GetComponents<Button>(own);
        for (Button* b : own)
            if (b->isActiveAndEnabled()) return b;
    }
    return nullptr;
}

// The handler of kind T that takes a drag or a wheel's turn on `target`: the first active one on the object
// or above it.
template <class T>
T* HandlerOf(const GameObject& target) {
    for (const GameObject* go = &target; go; go = go->parent()) {
        for (size_t i = 0; i < go->componentCount(); ++i) {
            Component* c = go->componentAt(i);
            if (!c->isActiveAndEnabled()) continue;
            if (auto* handler = dynamic_cast<T*>(c)) return handler;
        }
    }
    return nullptr;
}

Search Hit(const Scene& scene, Vec2 point, const std::vector<Button*>& buttons) {
    Search search{point, buttons};
    for (size_t i = 0; i < scene.rootCount(); ++i)
        Visit(*scene.GetRoot(i), search);
    return search;
}

PointerEventData EventOf(const PointerState& s, const Touch& t) {
    return {t.position, t.deltaPosition, s.pressPosition};
}

const Touch* FindTouch(int fingerId) {
    for (const Touch& t : Input::touches())
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// The first finger that went down on this frame, other than `except`.
const Touch* FirstBegan(int except) {
    for (const Touch& t : Input::touches())
        if (t.phase == TouchPhase::Began && t.fingerId != except) return &t;
    return nullptr;
}
}  // namespace

bool PointerInput::Reachable(const Scene& scene, const Button& button) {
    const Rect r = button.gameObject().worldRect();
    const float at[] = {0.5f, 1.0f / 6.0f, 5.0f / 6.0f};
    for (float fy : at)
        for (float fx : at)
            if (HitTest(scene, {r.x + r.width * fx, r.y + r.height * fy}) == &button) return true;
    return false;
}

Button* PointerInput::HitTest(const Scene& scene, Vec2 point) {
    std::vector<Button*> buttons = scene.FindObjectsOfType<Button>();
    Search search = Hit(scene, point, buttons);
    if (!search.top) return nullptr;
    Button* button = Owner(*search.top, search.topImage, buttons);
    // interactable is checked last: a button that is not interactable still owns the tap, which
    // does not pass to a button further up.
    return button && button->interactable ? button : nullptr;
}

Button* PointerInput::pressed() {
    PointerState& s = State();
    return s.over ? s.pressed.get() : nullptr;
}

IDragHandler* PointerInput::DragHandlerAt(const Scene& scene, Vec2 point) {
    std::vector<Button*> buttons = scene.FindObjectsOfType<Button>();
    Search search = Hit(scene, point, buttons);
    return search.top ? HandlerOf<IDragHandler>(*search.top) : nullptr;
}

float PointerInput::dragThreshold() {
    return Input::pixelsPerCentimetre() * kDragThresholdCm;
}

void PointerInput::Step(Scene& scene) {
    const Vec2 wheel = Input::wheel();
    if (wheel.x != 0.0f || wheel.y != 0.0f) {
        std::vector<Button*> buttons = scene.FindObjectsOfType<Button>();
        Search search = Hit(scene, Input::pointerPosition(), buttons);
        if (IScrollHandler* handler = search.top ? HandlerOf<IScrollHandler>(*search.top) : nullptr)
            handler->OnScroll(wheel);
    }
    PointerState& s = State();
    // A finger resting where it presses nothing (a thumb on the board) does not keep the pointer: the next
    // finger to go down takes it, so that a button can be tapped meanwhile.
    if (s.finger >= 0 && !s.pressed && !s.drag && FirstBegan(s.finger)) s = PointerState{};
    if (s.finger >= 0) {
        const Touch* t = FindTouch(s.finger);
        IDragHandler* drag = s.drag.get();
        if (!t) {
            if (s.dragging && drag) drag->OnEndDrag({s.pressPosition, {}, s.pressPosition});
            s = PointerState{};
        } else if (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
            const PointerState was = s;
            s = PointerState{};
            if (was.dragging) {
                if (drag) drag->OnEndDrag(EventOf(was, *t));
                return;
            }
            Button* target = was.pressed.get();
            if (t->phase == TouchPhase::Ended && target && HitTest(scene, t->position) == target)
                target->Click();
            return;
        } else {
            if (t->phase != TouchPhase::Moved) return;
            if (!s.dragging && drag && (t->position - s.pressPosition).Length() >= dragThreshold()) {
                // The finger is dragging, not tapping: the press is dropped (no pressed look, no click).
                s.dragging = true;
                s.over = false;
                drag->OnBeginDrag(EventOf(s, *t));
            }
            if (s.dragging) {
                if (drag) drag->OnDrag(EventOf(s, *t));
            } else if (s.pressed) {
                s.over = HitTest(scene, t->position) == s.pressed.get();
            }
            return;
        }
    }
    const Touch* began = FirstBegan(-1);
    if (!began) return;
    const Touch& first = *began;
    s.finger = first.fingerId;
    s.pressPosition = first.position;
    s.pressed = HitTest(scene, first.position);
    s.over = static_cast<bool>(s.pressed);
    s.drag = Ref<IDragHandler>(DragHandlerAt(scene, first.position));
}

}  // namespace engine
