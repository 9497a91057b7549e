/*
 * Moves the snake's segments, a chain linked through mNext in which each has a square image and a
 * joint image towards the piece ahead. ChangeDirection passes directions down the chain, PosUpdate
 * slides the images frame by frame, and UpdateAxisPos advances the grid cells separately. The
 * remaining methods place, shrink and pool segments.
 */
#include "snake/SnakeBody.h"

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "snake/SnakeCtrl.h"

void SnakeBody::Reset() {
    if (img) img->gameObject().localRotation(0.0f);
    if (imgBetween) imgBetween->gameObject().localPosition({});
    prevRotate = nextRotate = 0.0f;
    dir = AxisDir::NONE;
    SnakeCtrl::SetCharBodySkin(img.get(), imgBetween.get(), SnakeCtrl::GetCurCharInfo());
}

void SnakeBody::SetPosAndRot(AxisPos aPos, engine::Vec3 localPos, float rot) {
    // Equal old and new values mean that no step or turn is pending.
    preAxisPos = curAxisPos = aPos;
    gameObject().localPosition(localPos);
    prevRotate = nextRotate = rot;
    if (img) img->gameObject().localRotation(rot);
}

void SnakeBody::SetPosAndRot(const SnakeBody& bodyEnd) {
    float rot = bodyEnd.img ? bodyEnd.img->gameObject().localRotation() : 0.0f;
    // The cell is one step behind the tail, but the drawn position is the tail's own.
    SetPosAndRot(bodyEnd.curAxisPos.GetBackPos(bodyEnd.dir), bodyEnd.gameObject().localPosition(), rot);
}

void SnakeBody::MoveToDir(float speed) {
    if (dir == AxisDir::NONE) return;
    engine::Vec3 p = gameObject().localPosition();
    AxisPos step = StepOf(dir);
    p.x += step.xPos * speed;
    p.y += step.yPos * speed;
    gameObject().localPosition(p);
}

void SnakeBody::PosUpdate(float speed, engine::Vec3 toPos, int curFrame, int maxFrame) {
    // Iterative along the chain: a long snake must not cost a deep recursion every frame.
    const float half = static_cast<float>(maxFrame + 1) * 0.5f;
    // With maxFrame 9, half is 5: frames 0 to 4 give t 0 to 0.8 on the joint's first leg, and
    // frames 5 to 9 repeat that on the second.
    const float frame = static_cast<float>(curFrame);
    for (SnakeBody* b = this; b; b = b->mNext) {
        engine::Image* jointImg = b->imgBetween.get();
        engine::GameObject* joint = jointImg ? &jointImg->gameObject() : nullptr;
        engine::Image* square = b->img.get();
        engine::GameObject& squareGo = square ? square->gameObject() : b->gameObject();
        auto own = [&squareGo] { return squareGo.position(); };
        // A segment without a direction stands still and ends the walk, so nothing behind it moves
        // either.
        if (b->dir == AxisDir::NONE) {
            if (joint) joint->position((toPos + own()) * 0.5f);
            return;
        }
        // World positions cost a walk up the tree: the square's is read before the move only when a segment
        // without a joint needs it as the joint's start.
        const engine::Vec3 before = !joint && curFrame == 0 ? own() : engine::Vec3{};
        b->MoveToDir(speed);
        float t;
        if (frame < half) {
            if (curFrame == 0) {
                b->isInFirst = true;
                b->targetPos = toPos;
                b->startPos = joint ? joint->position() : before;
            }
            t = frame / half;
        } else {
            // The flag lets this switch happen once per step; starting from the old target keeps
            // the joint from jumping.
            if (b->isInFirst) {
                b->isInFirst = false;
                b->startPos = b->targetPos;
                b->targetPos = toPos;
            }
            t = (frame - half) / half;
        }
        if (joint) joint->position(engine::Vec3::Lerp(b->startPos, b->targetPos, t));
        // The next segment's joint aims at this square's position after its move.
        toPos = own();
    }
}

void SnakeBody::ChangeDirection(AxisDir newDir) {
    // Each segment hands its previous direction to the one behind it.
    AxisDir pass = newDir;
    for (SnakeBody* b = this; b; b = b->mNext) {
        AxisDir previous = b->dir;
        // A stop isn't shifted along like a turn: it reaches the whole chain at once. Otherwise
        // directions a, b, c with a new d become d, a, b.
        if (pass == AxisDir::NONE) previous = AxisDir::NONE;
        b->dir = pass;
        b->nextRotate = AxisPos::GetRotate(pass);
        if (b->img) b->prevRotate = b->img->gameObject().localRotation();
        b->curAxisPos.Adjust(b->gameObject());
        pass = previous;
    }
}

void SnakeBody::UpdateAxisPos() {
    // The order does not matter for the result (each segment moves by its own direction), so walk forward.
    for (SnakeBody* b = this; b; b = b->mNext) {
        b->preAxisPos = b->curAxisPos;
        b->curAxisPos.SetToNext(b->dir);
    }
}

// Counts this segment's own cell too.
bool SnakeBody::IsAxisPos(AxisPos p) const {
    for (const SnakeBody* b = this; b; b = b->mNext)
        if (b->curAxisPos == p) return true;
    return false;
}

void SnakeBody::DeleteBody() {
    // From the tail forward, as the chain empties.
    if (mNext) mNext->DeleteBody();
    // The object is kept for reuse, not destroyed; the piece ahead still links here until its
    // owner clears that.
    gameObject().name("BodyPool");
    gameObject().SetActive(false);
    if (SnakeCtrl::instance) SnakeCtrl::instance->AddBodyToPool(this);
    mNext = nullptr;
}

void SnakeBody::ScaleToDoor(int cur, int max) {
    float s = 1.0f - static_cast<float>(cur) / static_cast<float>(max);
    if (img) img->gameObject().localScale({s, s, 0});
    // The joint vanishes in half the time: with max 10 it is gone at 5, when the square is at 0.5.
    int half = max / 2;
    if (cur <= half && imgBetween && half > 0)
        imgBetween->gameObject().localScale(engine::Vec3::Lerp(
            {0.5f, 0.5f, 0}, {0, 0, 0}, static_cast<float>(cur) / static_cast<float>(half)));
}

void SnakeBody::ScaleToDoorByBetween(int cur, int max) {
    // Waits for the second half, then shrinks the joint from 1 to 0.5, the scale at which
    // ScaleToDoor begins.
    int h = max / 2;
    if (cur > h && imgBetween && h > 0)
        imgBetween->gameObject().localScale(engine::Vec3::Lerp(
            {1, 1, 1}, {0.5f, 0.5f, 0}, static_cast<float>(cur - h) / static_cast<float>(h)));
}
