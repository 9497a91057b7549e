#pragma once

#include "game/board/AxisPos.h"
#include "game/snake/ISnakeScaleToDoor.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// One segment of the snake's body: a square that steps from cell to cell in its own direction, and a joint
// that glides between it and the segment (or head) ahead, so the snake reads as one body. The segments form a
// singly linked chain from the head to the tail. Segments are never destroyed: deleted ones go back to the
// controller's pool.
class SnakeBody : public engine::Component, public ISnakeScaleToDoor {
  public:
    AxisDir dir = AxisDir::NONE;
    float prevRotate = 0.0f;
    float nextRotate = 0.0f;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Image> imgBetween;
    AxisPos preAxisPos;
    AxisPos curAxisPos;
    // The ends of the joint's glide over the current half cell, in the space of the segment's parent.
    engine::Vec3 targetPos;
    engine::Vec3 startPos;
    bool isInFirst = false;

    SnakeBody* next() const { return mNext; }
    void next(SnakeBody* n) { mNext = n; }
    void SetNext(SnakeBody* n) { mNext = n; }

    void Reset();
    void SetPosAndRot(AxisPos aPos, engine::Vec3 localPos, float rot);
    // Behind `bodyEnd`: its cell against its direction, drawn where it is.
    void SetPosAndRot(const SnakeBody& bodyEnd);
    // One frame of movement of this segment, its joint and (through them) the rest of the chain.
    void PosUpdate(float speed, engine::Vec3 toPos, int curFrame, int maxFrame);
    // Cell-boundary shift: this segment takes `dir`, the one behind takes this one's previous direction.
    void ChangeDirection(AxisDir newDir);
    // The logical step of the chain, from the tail forward.
    void UpdateAxisPos();
    // True when `p` is the cell of this segment or of any segment behind it.
    bool IsAxisPos(AxisPos p) const;
    // Deletes this segment and every one behind it.
    void DeleteBody();
    void ScaleToDoor(int cur, int max) override;
    void ScaleToDoorByBetween(int cur, int max) override;

  private:
    // The first frame of a cell (`cellStart`) or of its second half: the segment moves by `step` and its joint takes
    // a new pair of points to glide between, ending at the picture ahead.
    void TakeTarget(engine::Vec3 step, const SnakeBody* aheadBody, engine::Vec3 toPos, bool cellStart,
                    const engine::GameObject* joint);
    // Puts the joint, which hangs elsewhere than directly under the segment, `t` of the way along its glide.
    void PlaceJointAt(float t) const;

    SnakeBody* mNext = nullptr;
};
