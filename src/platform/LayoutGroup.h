#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

class GameObject;

// Places the active children of its user-interface object: when it is switched on, when asked (Layout), and
// at the end of a frame in which it was marked dirty or its active children came or went. Children that are
// switched off take no place. The children are anchored at the object's centre; their sizes are their own
// (a grid sets them).
class LayoutGroup : public Component {
  public:
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };
    Padding padding;

    // Lays the children out now.
    void Layout();
    // Lays them out at the end of this frame.
    void SetDirty() {
        mDirty = true;
        Sleep(false);
    }

  protected:
    void OnEnable() override { Layout(); }
    void LateUpdate() override;
    virtual void Arrange(const std::vector<GameObject*>& children) = 0;

  private:
    int ActiveChildren() const;

    bool mDirty = false;
    int mLaidOut = -1;
    std::vector<GameObject*> mChildren;  // kept between layouts, so a layout allocates nothing
};

// A row or a column: the children one after the other, `spacing` apart, centred across. The group as a whole
// is centred in the rectangle, or, with `fitContent`, the rectangle takes the group's length (a scrolling
// list's content).
class LinearLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0.0f;
    bool fitContent = false;

  protected:
    explicit LinearLayoutGroup(bool horizontal) : mHorizontal(horizontal) {}
    void Arrange(const std::vector<GameObject*>& children) override;

  private:
    bool mHorizontal;
};

// Left to right.
class HorizontalLayoutGroup : public LinearLayoutGroup {
  public:
    HorizontalLayoutGroup() : LinearLayoutGroup(true) {}
};

// Top to bottom.
class VerticalLayoutGroup : public LinearLayoutGroup {
  public:
    VerticalLayoutGroup() : LinearLayoutGroup(false) {}
};

// Cells of `cellSize`, `spacing` apart, in rows of `columns` from the top left; the block of cells is centred
// in the rectangle. Every child takes the cell's size.
class GridLayoutGroup : public LayoutGroup {
  public:
    Vec2 cellSize{100.0f, 100.0f};
    Vec2 spacing;
    // Cells per row; 0 or less fits as many as the rectangle's width holds (at least one).
    int columns = 0;

  protected:
    void Arrange(const std::vector<GameObject*>& children) override;
};

}  // namespace engine
