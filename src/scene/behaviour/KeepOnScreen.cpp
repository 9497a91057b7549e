/*
 * Each frame it joins the world rectangles of the direct children that carry a text, then moves
 * the whole object by one shift per axis.
 */
#include "scene/behaviour/KeepOnScreen.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "platform/Text.h"

void KeepOnScreen::LateUpdate() {
    engine::GameObject& go = gameObject();
    // The texts under the object, all together, decide.
    engine::Rect box;
    bool any = false;
    for (size_t i = 0; i < go.childCount(); ++i) {
        engine::GameObject* c = go.GetChild(i);
        if (!c->GetComponent<engine::Text>()) continue;
        engine::Rect r = c->worldRect();
        if (!any) {
            box = r;
        } else {
            // The far edges are taken before box.x and box.y move, because the new width and
            // height are measured from the new corner.
            const float x1 = std::max(box.xMax(), r.xMax()), y1 = std::max(box.yMax(), r.yMax());
            box.x = std::min(box.x, r.x);
            box.y = std::min(box.y, r.y);
            box.width = x1 - box.x;
            box.height = y1 - box.y;
        }
        any = true;
    }
    if (!any) return;
    auto shiftInto = [this](float low, float high, float limit) {
        float shift = 0.0f;
        if (high > limit - margin) shift = limit - margin - high;
        // The low edge is checked last and wins for a box too long to fit. With limit 800 and
        // margin 8, a box from 700 to 805 shifts by -13.
        if (low + shift < margin) shift = margin - low;
        return shift;
    };
    const float dx = shiftInto(box.x, box.xMax(), static_cast<float>(engine::Screen::width()));
    float top = static_cast<float>(engine::Screen::height());
    // The added margin cancels the one shiftInto takes off, so texts may reach right up to the
    // bar's lower edge.
    if (below && below->activeInHierarchy()) top = std::min(top, below->worldRect().y + margin);
    const float dy = shiftInto(box.y, box.yMax(), top);
    if (dx == 0.0f && dy == 0.0f) return;
    engine::Vec3 p = go.position();
    go.position({p.x + dx, p.y + dy, p.z});
}
