/*
 * Arranges the active user-interface children of an object in a line or a grid. LateUpdate decides
 * whether a new layout is due, Layout gathers the children, and Arrange of the concrete group
 * computes their places. Both groups work in distances from the centre of their own rectangle,
 * with y up, and hand each child's centre to PlaceCentre, which turns it into an anchored
 * position. A child must have its final size before it is placed.
 */
#include "platform/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"

namespace engine {

namespace {
// Puts the child's centre at `centre` (in its parent's rectangle, from the parent's centre).
void PlaceCentre(GameObject& child, Vec2 centre) {
    // Anchors come first: they make the anchored position count from the parent's centre, and the
    // rectangle read next may depend on them.
    child.anchors({0.5f, 0.5f}, {0.5f, 0.5f});
    const Rect r = child.rect();
    const Vec2 pivot = child.pivot();
    // The anchored position places the pivot, not the centre. A child 100 wide with pivot x 0 and
    // centre 0 gets -50, its left edge.
    child.anchoredPosition({centre.x + (pivot.x - 0.5f) * r.width, centre.y + (pivot.y - 0.5f) * r.height});
}
}  // namespace

int LayoutGroup::ActiveChildren() const {
    int n = 0;
    const GameObject& self = gameObject();
    for (size_t i = 0; i < self.childCount(); ++i) {
        const GameObject* child = self.GetChild(i);
        // Must stay the same test as in Layout, or the two counts would differ and each LateUpdate
        // would lay out again.
        if (child->activeSelf() && child->isUI()) ++n;
    }
    return n;
}

void LayoutGroup::LateUpdate() {
    // Only the number of children is compared, so a change that keeps the number the same needs
    // mDirty to be noticed.
    if (mDirty || ActiveChildren() != mLaidOut) Layout();
    // Children come, go or are switched on or off only with a change of layout.
    SleepUntilLayoutChanges();
}

void LayoutGroup::Layout() {
    mDirty = false;
    mChildren.clear();
    GameObject& self = gameObject();
    for (size_t i = 0; i < self.childCount(); ++i) {
        GameObject* child = self.GetChild(i);
        if (child->activeSelf() && child->isUI()) mChildren.push_back(child);
    }
    mLaidOut = static_cast<int>(mChildren.size());
    Arrange(mChildren);
}

void LinearLayoutGroup::Arrange(const std::vector<GameObject*>& children) {
    GameObject& self = gameObject();
    float length = 0.0f;
    for (const GameObject* c : children)
        length += mHorizontal ? c->rect().width : c->rect().height;
    // The test for empty matters because size() - 1 is unsigned and would wrap to a huge count.
    if (!children.empty()) length += spacing * static_cast<float>(children.size() - 1);
    const float lead = mHorizontal ? padding.left : padding.top;
    const float trail = mHorizontal ? padding.right : padding.bottom;
    if (fitContent) {
        Vec2 size = self.sizeDelta();
        (mHorizontal ? size.x : size.y) = lead + length + trail;
        self.sizeDelta(size);
    }
    // Read after the resize above, so it already holds the fitted size.
    const Rect own = self.rect();
    // From the leading edge (left, or top), measured along the axis from the rectangle's centre.
    const float ownLength = mHorizontal ? own.width : own.height;
    // Without fitContent the block and its padding are centred together. Widths 100 and 50,
    // spacing 10 and left padding 20 make 180, so `at` starts at -70 and the centres fall at -20
    // and 65.
    float at = fitContent ? -ownLength * 0.5f + lead : -(lead + length + trail) * 0.5f + lead;
    const float across =
        mHorizontal ? (padding.bottom - padding.top) * 0.5f : (padding.left - padding.right) * 0.5f;
    for (GameObject* c : children) {
        const float size = mHorizontal ? c->rect().width : c->rect().height;
        const float mid = at + size * 0.5f;
        // `mid` grows away from the leading edge; in a column that is downwards, hence the minus
        // sign.
        PlaceCentre(*c, mHorizontal ? Vec2{mid, across} : Vec2{across, -mid});
        at += size + spacing;
    }
}

void GridLayoutGroup::Arrange(const std::vector<GameObject*>& children) {
    if (children.empty()) return;
    const Rect own = gameObject().rect();
    int perRow = columns;
    if (perRow <= 0) {
        // One spacing is added because n cells have only n - 1 gaps: a width of 320 with cells of
        // 100 and spacing 10 gives 330 / 110 = 3 columns, not 2.
        const float room = own.width - padding.left - padding.right + spacing.x;
        perRow = std::max(1, static_cast<int>(std::floor(room / (cellSize.x + spacing.x))));
    }
    const int count = static_cast<int>(children.size());
    // A single short row is centred by its own width; a short last row under full ones starts at
    // the left edge.
    const int used = std::min(count, perRow);
    // Rounds up: 7 children at 3 per row take 3 rows.
    const int rows = (count + perRow - 1) / perRow;
    const float blockW = static_cast<float>(used) * cellSize.x + static_cast<float>(used - 1) * spacing.x;
    const float blockH = static_cast<float>(rows) * cellSize.y + static_cast<float>(rows - 1) * spacing.y;
    const float left = -blockW * 0.5f + (padding.left - padding.right) * 0.5f;
    const float top = blockH * 0.5f + (padding.bottom - padding.top) * 0.5f;
    for (int i = 0; i < count; ++i) {
        GameObject* c = children[static_cast<size_t>(i)];
        // Sized before placing, as PlaceCentre uses the size for its pivot shift.
        c->sizeDelta(cellSize);
        const int col = i % perRow;
        const int row = i / perRow;
        PlaceCentre(*c, {left + static_cast<float>(col) * (cellSize.x + spacing.x) + cellSize.x * 0.5f,
                         top - static_cast<float>(row) * (cellSize.y + spacing.y) - cellSize.y * 0.5f});
    }
}

}  // namespace engine
