#pragma once

#include <vector>

#include "platform/RectTransform.h"

namespace QxTool {

// Rectangle arithmetic for drawing rows of controls (tool windows): sizes, a small button counted from the
// right end of a row, and splits of a row into parts.
class QxRect {
  public:
    // The rectangle with its size set to `width` x `height`.
    static engine::Rect H_Size(engine::Rect rect, float width, float height);
    // The `index`-th 16 x 16 button from the right end of the row `rect`, `offectX` further left.
    static engine::Rect H_CR(engine::Rect rect, int index, float offectX = 0.0f);
    // The rectangle split at `percentLeft` (0 to 1) of its width into a left and a right part of full height.
    static void H_Division(engine::Rect rect, float percentLeft, engine::Rect& left, engine::Rect& right);
    // `count` rectangles of equal width side by side from the left edge, of full height (none for count <=
    // 0).
    static void H_Division(engine::Rect rect, int count, std::vector<engine::Rect>& rects);
};

}  // namespace QxTool
