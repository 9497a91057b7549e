#include "platform/ScrollRect.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace engine {

namespace {
// How far (world units) the content must move along one axis so that it covers the view where it is longer,
// or stands at one edge of the view where it is shorter (the low edge when `pinToMin`, else the high one).
float Correction(float contentMin, float contentMax, float viewMin, float viewMax, bool pinToMin) {
    const float contentSize = contentMax - contentMin;
    const float viewSize = viewMax - viewMin;
    if (contentSize <= viewSize) return pinToMin ? viewMin - contentMin : viewMax - contentMax;
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMax < viewMax) return viewMax - contentMax;
    return 0.0f;
}
}  // namespace

void ScrollRect::MoveContent(Vec2 delta) {
    GameObject* c = content.get();
    if (!c) return;
    Vec3 p = c->position();
    if (horizontal) p.x += delta.x;
    if (vertical) p.y += delta.y;
    c->position(p);
    ClampContent();
}

void ScrollRect::ClampContent() {
    GameObject* c = content.get();
    if (!c) return;
    const Rect view = gameObject().worldRect();
    const Rect box = c->worldRect();
    Vec3 p = c->position();
    float dx = horizontal ? Correction(box.x, box.xMax(), view.x, view.xMax(), true) : 0.0f;
    // A vertical list starts at the top.
    float dy = vertical ? Correction(box.y, box.yMax(), view.y, view.yMax(), false) : 0.0f;
    if (dx == 0.0f && dy == 0.0f) return;
    // Where the content is held at an edge, it stops there.
    if (dx != 0.0f) velocity.x = 0.0f;
    if (dy != 0.0f) velocity.y = 0.0f;
    c->position({p.x + dx, p.y + dy, p.z});
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    mDragging = true;
    velocity = {};
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!mDragging) return;
    Vec2 d{horizontal ? data.delta.x : 0.0f, vertical ? data.delta.y : 0.0f};
    MoveContent(d);
    // The speed of the finger, smoothed over a few frames, is what the content glides on with.
    const float dt = Time::unscaledDeltaTime();
    if (dt > 0.0f) {
        Vec2 now = d * (1.0f / dt);
        velocity = velocity + (now - velocity) * 0.5f;
    }
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    mDragging = false;
    if (!inertia) velocity = {};
}

void ScrollRect::OnScroll(Vec2 notches) {
    if (mDragging) return;
    velocity = {};
    const float step = scrollSensitivity * std::fabs(gameObject().lossyScale().y);
    // A wheel turned away from the player brings back what lies above; turned towards the player (or to the
    // right) it moves on.
    Vec2 d;
    if (vertical) d.y = -notches.y * step;
    if (horizontal) d.x = (vertical ? -notches.x : notches.y - notches.x) * step;
    MoveContent(d);
}

void ScrollRect::LateUpdate() {
    if (mDragging || !content) return;
    const float dt = Time::unscaledDeltaTime();
    if (inertia && (velocity.x != 0.0f || velocity.y != 0.0f) && dt > 0.0f) {
        MoveContent(velocity * dt);
        const float keep = std::pow(decelerationRate, dt);
        velocity = velocity * keep;
        if (velocity.Length() < 1.0f) velocity = {};
        return;
    }
    ClampContent();
}

void ScrollRect::OnDisable() {
    mDragging = false;
    velocity = {};
}

}  // namespace engine
