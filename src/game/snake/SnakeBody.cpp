#include "game/snake/SnakeBody.h"

#include <iterator>
#include <type_traits>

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

// The helpers of the glide are inline: every segment runs them every frame.
namespace {
// One frame's step in each direction, worked out once for the whole chain: every segment moves by the same
// speed. Eight entries by the direction's value + 2, padded to a power of two, so that a look-up needs no
// bounds test and no multiplication: the three past WEST are no step, as NONE is.
struct FrameSteps {
    struct alignas(16) Step {
        engine::Vec3 v;
    };
    Step by[8] = {};
    explicit FrameSteps(float speed) {
        for (size_t i = 0; i < std::size(kAxisSteps); ++i) {
            const AxisPos s = kAxisSteps[i];
            by[i].v = {static_cast<float>(s.xPos) * speed, static_cast<float>(s.yPos) * speed, 0};
        }
    }
    engine::Vec3 operator()(AxisDir dir) const {
        return by[static_cast<unsigned>(static_cast<int>(dir) + 2) & 7u].v;
    }
};

// Where `part` (the segment itself or one of its pictures) shows, in the space of the segment's parent. A
// picture directly under the segment is placed from the two local transforms; anything else goes through the
// world.
inline engine::Vec3 InParentSpace(const engine::GameObject& segment, const engine::GameObject& part) {
    if (&part == &segment) return segment.localPosition();
    if (part.parent() == &segment) return segment.LocalToParent(part.localPosition());
    const engine::GameObject* parent = segment.parent();
    return parent ? parent->InverseTransformPoint(part.position()) : part.position();
}

// The picture that shows the segment's own square (the segment itself when it has none).
inline const engine::GameObject& SquareOf(const SnakeBody& body) {
    const engine::Image* square = body.img.get();
    return square ? square->gameObject() : body.gameObject();
}

// A point of one segment's parent space in another's: the same point when they share a parent.
engine::Vec3 Reparent(engine::Vec3 p, const engine::GameObject* from, const engine::GameObject* to) {
    if (from == to) return p;
    if (from) p = from->TransformPoint(p);
    return to ? to->InverseTransformPoint(p) : p;
}

// Where the picture ahead of a segment shows, in the space of the segment's parent: the square of the segment
// ahead, or `toPos` (in world space) for the first segment.
inline engine::Vec3 AheadOf(const engine::GameObject& go, const SnakeBody* aheadBody, engine::Vec3 toPos) {
    const engine::GameObject* parent = go.parent();
    if (!aheadBody) return parent ? parent->InverseTransformPoint(toPos) : toPos;
    const engine::GameObject& aheadGo = aheadBody->gameObject();
    return Reparent(InParentSpace(aheadGo, SquareOf(*aheadBody)), aheadGo.parent(), parent);
}

// Puts the joint at `inParent`, a point of the segment's parent space, wherever the joint hangs.
void PlaceJoint(const engine::GameObject& go, engine::GameObject& joint, engine::Vec3 inParent) {
    joint.localPosition(joint.parent() == &go ? go.ParentToLocal(inParent)
                                              : Reparent(inParent, go.parent(), joint.parent()));
}
}  // namespace

inline void SnakeBody::TakeTarget(engine::Vec3 step, const SnakeBody* aheadBody, engine::Vec3 toPos,
                                  bool cellStart, const engine::GameObject* joint) {
    const engine::GameObject& go = gameObject();
    if (cellStart) {
        // The joint starts from where it shows, the segment moved; a segment without a joint from where its
        // square showed before the move.
        const engine::Vec3 before = joint ? engine::Vec3{} : InParentSpace(go, SquareOf(*this));
        gameObject().Translate(step);
        isInFirst = true;
        targetPos = AheadOf(go, aheadBody, toPos);
        startPos = joint ? InParentSpace(go, *joint) : before;
    } else {
        gameObject().Translate(step);
        isInFirst = false;
        startPos = targetPos;
        targetPos = AheadOf(go, aheadBody, toPos);
    }
}

void SnakeBody::PlaceJointAt(float t) const {
    PlaceJoint(gameObject(), imgBetween->gameObject(), engine::Vec3::LerpUnclamped(startPos, targetPos, t));
}

void SnakeBody::PosUpdate(float speed, engine::Vec3 toPos, int curFrame, int maxFrame) {
    // Iterative along the chain: a long snake must not cost a deep recursion every frame. Every segment moves
    // every frame, so the work is kept to its own local transforms: the joint glides between two points held
    // in the segment's parent space (the chain's common parent), and the picture ahead is looked at only on
    // the first frame of each half of a cell, which takes a new target. The first segment's picture ahead is
    // given in world space.
    const float half = static_cast<float>(maxFrame + 1) * 0.5f;
    const float frame = static_cast<float>(curFrame);
    const bool firstHalf = frame < half;
    // Below 1 in both halves.
    const float t = firstHalf ? frame / half : (frame - half) / half;
    const FrameSteps steps(speed);
    const bool cellStart = firstHalf && curFrame == 0;
    const SnakeBody* aheadBody = nullptr;  // null: the picture ahead is `toPos`
    SnakeBody* b = this;
    // The segments laid out as the body is built (the pictures directly under their segment, one parent for
    // the whole chain) go through a loop with nothing in it that calls out, by the kind of frame: every
    // segment takes a new target on the first frame of a cell; in the second half, each on its first frame
    // there; on the other frames they only glide. It stops at the first segment that needs more.
    enum Kind { kGlide, kSecondHalf, kCellStart };
    auto run = [&](auto kind) {
        for (; b; aheadBody = b, b = b->mNext) {
            if (b->dir == AxisDir::NONE) return;
            engine::GameObject& go = b->gameObject();
            engine::Image* jointImg = b->imgBetween.get();
            if (jointImg && jointImg->gameObject().parent() != &go) return;
            const engine::Vec3 step = steps(b->dir);
            if (kind == kCellStart || (kind == kSecondHalf && b->isInFirst)) {
                // A new target, the square of the segment ahead, as TakeTarget takes it. The first segment
                // (whose picture ahead is given in world space) and one without a joint take it below.
                if (!aheadBody || !jointImg) return;
                const engine::GameObject& aheadGo = aheadBody->gameObject();
                if (aheadGo.parent() != go.parent()) return;
                const engine::Image* square = aheadBody->img.get();
                if (square && square->gameObject().parent() != &aheadGo) return;
                const engine::Vec3 target = square
                                                ? aheadGo.LocalToParent(square->gameObject().localPosition())
                                                : aheadGo.localPosition();
                go.Translate(step);
                b->isInFirst = kind == kCellStart;
                b->startPos = kind == kCellStart ? go.LocalToParent(jointImg->gameObject().localPosition())
                                                 : b->targetPos;
                b->targetPos = target;
            } else {
                go.Translate(step);
            }
            if (jointImg)
                jointImg->gameObject().localPosition(
                    go.ParentToLocal(engine::Vec3::LerpUnclamped(b->startPos, b->targetPos, t)));
        }
    };
    while (b) {
        if (cellStart)
            run(std::integral_constant<Kind, kCellStart>{});
        else if (firstHalf)
            run(std::integral_constant<Kind, kGlide>{});
        else
            run(std::integral_constant<Kind, kSecondHalf>{});
        if (!b) return;
        // This segment the long way round.
        engine::GameObject& go = b->gameObject();
        engine::Image* jointImg = b->imgBetween.get();
        engine::GameObject* joint = jointImg ? &jointImg->gameObject() : nullptr;
        if (b->dir == AxisDir::NONE) {
            // A new segment stays on its cell, its joint halfway to the picture ahead.
            if (joint)
                PlaceJoint(go, *joint,
                           (AheadOf(go, aheadBody, toPos) + InParentSpace(go, SquareOf(*b))) * 0.5f);
            return;
        }
        if (cellStart || (!firstHalf && b->isInFirst))
            b->TakeTarget(steps(b->dir), aheadBody, toPos, firstHalf, joint);
        else
            go.Translate(steps(b->dir));
        if (joint) {
            if (joint->parent() == &go)
                joint->localPosition(
                    go.ParentToLocal(engine::Vec3::LerpUnclamped(b->startPos, b->targetPos, t)));
            else
                b->PlaceJointAt(t);
        }
        aheadBody = b;
        b = b->mNext;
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
        if (const engine::Image* square = b->img.get()) b->prevRotate = square->gameObject().localRotation();
        // Snapped onto its cell (AxisPos::Adjust, inline).
        b->gameObject().localPosition(b->curAxisPos.GetPos());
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
