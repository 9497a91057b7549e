#pragma once

struct ElementInfo;

// The item spawner as the board sees it: cleared when a board is rebuilt, and asked to place the items that a
// level names. The items folder implements it and links its port (QxTool::Port<IBoardItems>).
class IBoardItems {
  public:
    virtual ~IBoardItems() = default;
    virtual void Reset() = 0;
    virtual void CreateItemByMap(const ElementInfo& info) = 0;
};
