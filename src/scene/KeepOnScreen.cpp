/*
 * Measures, in each frame after the Update calls, the span of the direct children that carry a
 * Text, and shifts their parent sideways into the screen.
 */
#include "scene/KeepOnScreen.h"

#include <algorithm>
#include "platform/GameObject.h"
#include "platform/Screen.h"

#include "platform/Text.h"

void KeepOnScreen::LateUpdate() {
    engine::GameObject& go = gameObject();
    // The widest text under the object decides.
    float left = 0.0f, right = 0.0f;
    bool any = false;
    for (size_t i = 0; i < go.childCount(); ++i) {
        engine::GameObject* c = go.GetChild(i);
        if (!c->GetComponent<engine::Text>()) continue;
        engine::Rect r = c->worldRect();
        left = any ? std::min(left, r.x) : r.x;
        right = any ? std::max(right, r.xMax()) : r.xMax();
        any = true;
    }
    if (!any) return;
    const float screenRight = static_cast<float>(engine::Screen::width()) - margin;
    float shift = 0.0f;
    if (right > screenRight) shift = screenRight - right;
    // Tested after the right edge and with that shift counted in, so a text wider than the screen
    // keeps its left end in view.
    if (left + shift < margin) shift = margin - left;
    if (shift == 0.0f) return;
    engine::Vec3 p = go.position();
    p.x += shift;
    go.position(p);
}
