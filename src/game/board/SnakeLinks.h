#pragma once

#include "game/board/AxisPos.h"
#include "platform/Math.h"

// The snake as the board sees it. The snake folder implements these and links the head's port
// (QxTool::Port<IBoardSnake>) to the head in play.

// The head, as a brick, a food, the edge and the door act on it when it enters their cell.
class IBoardSnake {
  public:
    virtual ~IBoardSnake() = default;
    // A ram costs a segment.
    virtual void SubCount() = 0;
    // The attack an item added to every ram.
    virtual int ExtraAtk() const = 0;
    virtual int MutipleValue() const = 0;
    virtual void AddExtendBody(int count) = 0;
    virtual void OnDead() = 0;
    virtual void ToDoor() = 0;
    virtual engine::Vec3 centerWorldPos() const = 0;
};

// The controller, which places a new snake when a board is built.
class IBoardSnakeCtrl {
  public:
    virtual ~IBoardSnakeCtrl() = default;
    virtual void Init(AxisPos pos, int startLen) = 0;
};
