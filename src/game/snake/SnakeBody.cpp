#include "game/snake/SnakeBody.h"

#include "game/snake/SnakeCtrl.h"
#include "platform/GameObject.h"
#include "platform/Image.h"

void SnakeBody::Reset() {
    if (img) img->gameObject().localRotation(0.0f);
    if (imgBetween) imgBetween->gameObject().localPosition({});
    prevRotate = nextRotate = 0.0f;
    dir = AxisDir::NONE;
    SnakeCtrl::SetCharBodySkin(img.get(), imgBetween.get(), SnakeCtrl::GetCurCharInfo());
}

void SnakeBody::SetPosAndRot(AxisPos aPos, engine::Vec3 localPos, float rot) {
    preAxisPos = curAxisPos = aPos;
    gameObject().localPosition(localPos);
    prevRotate = nextRotate = rot;
    if (img) img->gameObject().localRotation(rot);
}

void SnakeBody::SetPosAndRot(const SnakeBody& bodyEnd) {
    float rot = bodyEnd.img ? bodyEnd.img->gameObject().localRotation() : 0.0f;
    SetPosAndRot(bodyEnd.curAxisPos.GetBackPos(bodyEnd.dir), bodyEnd.gameObject().localPosition(), rot);
}

void SnakeBody::MoveToDir(float speed) {
    const AxisPos step = StepOf(dir);
    gameObject().Translate({static_cast<float>(step.xPos) * speed, static_cast<float>(step.yPos) * speed, 0});
}

namespace {
// Where `part` (the segment itself or one of its pictures) shows, in the space of the segment's parent. A
// picture directly under the segment is placed from the two local transforms; anything else goes through the
// world.
engine::Vec3 InParentSpace(const engine::GameObject& segment, const engine::GameObject& part) {
    if (&part == &segment) return segment.localPosition();
    if (part.parent() == &segment) return segment.LocalToParent(part.localPosition());
    const engine::GameObject* parent = segment.parent();
    return parent ? parent->InverseTransformPoint(part.position()) : part.position();
}

// The picture that shows the segment's own square (the segment itself when it has none).
const engine::GameObject& SquareOf(const SnakeBody& body) {
    const engine::Image* square = body.img.get();
    return square ? square->gameObject() : body.gameObject();
}

// A point of one segment's parent space in another's: the same point when they share a parent.
engine::Vec3 Reparent(engine::Vec3 p, const engine::GameObject* from, const engine::GameObject* to) {
    if (from == to) return p;
    if (from) p = from->TransformPoint(p);
    return to ? to->InverseTransformPoint(p) : p;
}
}  // namespace

void SnakeBody::PosUpdate(float speed, engine::Vec3 toPos, int curFrame, int maxFrame) {
    // Iterative along the chain: a long snake must not cost a deep recursion every frame. Every segment moves
    // every frame, so the work is kept to its own local transforms: the joint glides between two points held
    // in the segment's parent space (the chain's common parent), and the picture ahead is looked at only on
    // the two frames of a cell that take a new target. The first segment's picture ahead is given in world
    // space.
    const float half = static_cast<float>(maxFrame + 1) * 0.5f;
    const float frame = static_cast<float>(curFrame);
    const bool firstHalf = frame < half;
    // Below 1 in both halves.
    const float t = firstHalf ? frame / half : (frame - half) / half;
    const SnakeBody* aheadBody = nullptr;  // null: the picture ahead is `toPos`
    for (SnakeBody* b = this; b; b = b->mNext) {
        engine::GameObject& go = b->gameObject();
        engine::Image* jointImg = b->imgBetween.get();
        engine::GameObject* joint = jointImg ? &jointImg->gameObject() : nullptr;
        auto ahead = [&]() -> engine::Vec3 {
            const engine::GameObject* parent = go.parent();
            if (!aheadBody) return parent ? parent->InverseTransformPoint(toPos) : toPos;
            const engine::GameObject& aheadGo = aheadBody->gameObject();
            return Reparent(InParentSpace(aheadGo, SquareOf(*aheadBody)), aheadGo.parent(), parent);
        };
        auto placeJoint = [&](engine::Vec3 inParent) {
            if (!joint) return;
            joint->localPosition(joint->parent() == &go ? go.ParentToLocal(inParent)
                                                        : Reparent(inParent, go.parent(), joint->parent()));
        };
        if (b->dir == AxisDir::NONE) {
            placeJoint((ahead() + InParentSpace(go, SquareOf(*b))) * 0.5f);
            return;
        }
        const engine::Vec3 before =
            !joint && curFrame == 0 ? InParentSpace(go, SquareOf(*b)) : engine::Vec3{};
        b->MoveToDir(speed);
        if (firstHalf) {
            if (curFrame == 0) {
                b->isInFirst = true;
                b->targetPos = ahead();
                b->startPos = joint ? InParentSpace(go, *joint) : before;
            }
        } else if (b->isInFirst) {
            b->isInFirst = false;
            b->startPos = b->targetPos;
            b->targetPos = ahead();
        }
        placeJoint(engine::Vec3::LerpUnclamped(b->startPos, b->targetPos, t));
        aheadBody = b;
    }
}

void SnakeBody::ChangeDirection(AxisDir newDir) {
    // Each segment hands its previous direction to the one behind it.
    AxisDir pass = newDir;
    for (SnakeBody* b = this; b; b = b->mNext) {
        AxisDir previous = b->dir;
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

bool SnakeBody::IsAxisPos(AxisPos p) const {
    for (const SnakeBody* b = this; b; b = b->mNext)
        if (b->curAxisPos == p) return true;
    return false;
}

void SnakeBody::DeleteBody() {
    // From the tail forward, as the chain empties.
    if (mNext) mNext->DeleteBody();
    gameObject().name("BodyPool");
    gameObject().SetActive(false);
    if (SnakeCtrl::instance) SnakeCtrl::instance->AddBodyToPool(this);
    mNext = nullptr;
}

void SnakeBody::ScaleToDoor(int cur, int max) {
    float s = 1.0f - static_cast<float>(cur) / static_cast<float>(max);
    if (img) img->gameObject().localScale({s, s, 0});
    int half = max / 2;
    if (cur <= half && imgBetween && half > 0)
        imgBetween->gameObject().localScale(engine::Vec3::Lerp(
            {0.5f, 0.5f, 0}, {0, 0, 0}, static_cast<float>(cur) / static_cast<float>(half)));
}

void SnakeBody::ScaleToDoorByBetween(int cur, int max) {
    int h = max / 2;
    if (cur > h && imgBetween && h > 0)
        imgBetween->gameObject().localScale(engine::Vec3::Lerp(
            {1, 1, 1}, {0.5f, 0.5f, 0}, static_cast<float>(cur - h) / static_cast<float>(h)));
}
