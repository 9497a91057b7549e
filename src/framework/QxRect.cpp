/*
 * Computes rectangles from copies of the given row, so the caller's own row is not changed.
 */
#include "framework/QxRect.h"

namespace QxTool {

engine::Rect QxRect::H_Size(engine::Rect rect, float width, float height) {
    rect.width = width;
    rect.height = height;
    return rect;
}

engine::Rect QxRect::H_CR(engine::Rect rect, int index, float offectX) {
    const float i = static_cast<float>(index);
    // Indices count from 1: in a row at x 0, 200 wide and 16 high, index 1 gives 200 - 16 - 2 =
    // 182 and index 2 gives 164, leaving gaps of 2.
    rect.x += rect.width - i * rect.height - 2.0f * i - offectX;
    return H_Size(rect, 16.0f, 16.0f);
}

void QxRect::H_Division(engine::Rect rect, float percentLeft, engine::Rect& left, engine::Rect& right) {
    const float w = rect.width * percentLeft;
    left = {rect.x, rect.y, w, rect.height};
    right = {rect.x + w, rect.y, rect.width - w, rect.height};
}

void QxRect::H_Division(engine::Rect rect, int count, std::vector<engine::Rect>& rects) {
    rects.clear();
    if (count <= 0) return;
    const float w = rect.width / static_cast<float>(count);
    for (int i = 0; i < count; ++i)
        rects.push_back({rect.x + w * static_cast<float>(i), rect.y, w, rect.height});
}

}  // namespace QxTool
