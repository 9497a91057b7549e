/*
 * Holds a scene object's place in the tree, its activation and its transform. Activation runs
 * downwards: RefreshActive works out the wanted state from the parent's, then passes it to the
 * components and after them to the children. Transforms and rectangles are lazy: the setters store
 * local values and mark caches stale, and UpdateWorld and CacheRect fill them again on demand,
 * starting from the parent's values. The const readers therefore write to caches.
 */
#include "platform/GameObject.h"

#include <algorithm>
#include <cmath>

#include "platform/Scene.h"

namespace engine {

namespace {

// Counter-clockwise for positive degrees with y up: (1, 0) turned by 90 gives (0, 1). A zero angle
// hands the vector back untouched, free of rounding.
Vec2 Rotate(Vec2 v, float degrees) {
    if (degrees == 0.0f) return v;
    float r = degrees * kDegToRad;
    float c = std::cos(r);
    float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

GameObject::GameObject(Scene& scene, std::string name) : mScene(&scene), mName(std::move(name)) {}

GameObject::~GameObject() {
    // Children first, then own components; the scene has already taken them off its lists.
    mChildren.clear();
    mComponents.clear();
}

// An object anywhere below a template's root counts as part of the template.
bool GameObject::isTemplate() const {
    for (const GameObject* go = this; go; go = go->mParent)
        if (go->mTemplateRoot) return true;
    return false;
}

// Under an inactive parent this changes the object's own flag but runs no hook; the flag takes
// effect once the parent becomes active.
void GameObject::SetActive(bool value) {
    if (mActiveSelf == value) return;
    mActiveSelf = value;
    mScene->BumpStructure();
    RefreshActive();
}

void GameObject::RefreshActive() {
    // Reads the parent's stored state, so a parent has to be updated before its children; the
    // recursion below keeps that order.
    bool want = mActiveSelf && !mBuilding && !mTemplateRoot && !mPendingDestroy &&
                (mParent ? mParent->mActiveInHierarchy : true);
    if (want == mActiveInHierarchy) return;
    // Stored before the hooks run, so that a nested call made from a hook compares against the new
    // state.
    mActiveInHierarchy = want;
    // Hooks may change the hierarchy again; index loops and re-checks keep this safe.
    for (size_t i = 0; i < mComponents.size(); ++i) {
        // A hook has switched the object back, and that nested call has already dealt with the
        // components and children; going on would apply the outdated state over it.
        if (mActiveInHierarchy != want) return;
        Component* c = mComponents[i].get();
        if (want)
            ActivateComponent(c);
        else
            DeactivateComponent(c);
    }
    for (size_t i = 0; i < mChildren.size(); ++i) {
        if (mActiveInHierarchy != want) return;
        mChildren[i]->RefreshActive();
    }
}

void GameObject::ActivateComponent(Component* c) {
    if (c->mPendingDestroy) return;
    // Awake runs once per component, even on a disabled one; OnEnable below also needs the
    // component enabled.
    if (!c->mAwake) {
        c->mAwake = true;
        c->Awake();
        // Awake may have deactivated its own object, and OnEnable must not follow then.
        if (!mActiveInHierarchy) return;
    }
    if (c->mEnabled && !c->mEnableCalled) {
        c->mEnableCalled = true;
        mScene->Running(c, true);
        c->OnEnable();
        if (!c->mStarted) mScene->QueueStart(c);
    }
}

void GameObject::DeactivateComponent(Component* c) {
    // OnDisable answers an earlier OnEnable, so a component that was never enabled gets none. Its
    // routines are stopped either way.
    if (c->mEnableCalled) {
        c->mEnableCalled = false;
        mScene->Running(c, false);
        c->OnDisable();
    }
    mScene->StopRoutines(c);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, bool wantsUpdate, bool wantsLateUpdate) {
    Component* raw = c.get();
    // The owner and the flags are set before the component is registered or activated, because
    // Awake may already call gameObject(). On an active object Awake and OnEnable run inside this
    // call; otherwise they wait for RefreshActive.
    raw->mGameObject = this;
    raw->mWantsUpdate = wantsUpdate;
    raw->mWantsLateUpdate = wantsLateUpdate;
    mComponents.push_back(std::move(c));
    if (!isTemplate()) mScene->Register(raw);
    if (mActiveInHierarchy) ActivateComponent(raw);
}

// A snapshot: the caller may reorder or move children while walking it, but the pointers own
// nothing and dangle once a child is destroyed.
std::vector<GameObject*> GameObject::children() const {
    std::vector<GameObject*> out;
    out.reserve(mChildren.size());
    for (const auto& c : mChildren)
        out.push_back(c.get());
    return out;
}

int GameObject::GetSiblingIndex() const {
    const auto& list = mParent ? mParent->mChildren : mScene->ContainerOf(const_cast<GameObject*>(this));
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = mParent ? mParent->mChildren : mScene->ContainerOf(this);
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    if (it == list.end()) return;
    // Ownership is taken out first, or erasing the entry would destroy the object. The index
    // counts places after the removal: moving A to 2 in A, B, C leaves B, C and then gives B, C,
    // A. A negative index means first, one too large means last.
    std::unique_ptr<GameObject> self = std::move(*it);
    list.erase(it);
    size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
    mScene->BumpStructure();
}

// Follows names separated by slashes, one level of children per name. The first child with a
// matching name is taken and there is no going back: if its namesake sibling holds the rest of the
// path, the answer is still null. An empty path gives null too.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const auto& c : cur->mChildren) {
            if (c->mName == part) {
                next = c.get();
                break;
            }
        }
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(cur == this ? nullptr : cur);
}

// An object counts as its own child here, which also makes SetParent refuse to put an object under
// itself.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* go = this; go; go = go->mParent)
        if (go == ancestor) return true;
    return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == mParent) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // Read while the old parent is still in place; afterwards the same calls would answer for the
    // new one.
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    std::unique_ptr<GameObject> self = mScene->Detach(this);
    mParent = newParent;
    Mark(kParentUI, newParent && newParent->Has(kUI));
    if (newParent)
        newParent->mChildren.push_back(std::move(self));
    else
        mScene->mRoots.push_back(std::move(self));
    // The rectangle now stretches over another parent's.
    ForceRectDirty();
    if (worldPositionStays) {
        position(worldPos);
        rotation(worldRot);
        Vec3 ps = newParent ? newParent->lossyScale() : Vec3{1, 1, 1};
        // World scale is a plain product per axis, so dividing undoes it: a world scale of 1 under
        // a parent of 2 becomes 0.5. An axis the parent flattens to 0 gets 0 instead of a division
        // by zero.
        mLocalScale = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                       ps.z != 0 ? worldScale.z / ps.z : 0};
        NotePlainLocal();
    }
    MarkWorldDirty();
    mScene->BumpStructure();
    // Last, so that hooks find the object already in its new place.
    RefreshActive();
}

// ---- transform ----

Rect GameObject::ParentRect() const {
    // SetParent and MakeUI set this flag only on an object that has a parent, so mParent needs no
    // check.
    if (Has(kParentUI)) return mParent->rect();
    return {};
}

// Turns a position in the parent into a distance from the anchor: with the reference at (100, 50),
// a value of (130, 40) is stored as (30, -10). Depth has no anchor and is kept as given.
void GameObject::AnchorLocalPosition(Vec3 value) {
    const Vec2 ref = AnchorReference();
    const Vec2 anchored{value.x - ref.x, value.y - ref.y};
    if (SameBits(anchored, mRect.anchoredPosition) && SameBits(value.z, mLocalPosition.z)) return;
    mRect.anchoredPosition = anchored;
    mLocalPosition = value;
    MarkWorldDirty();
}

void GameObject::localRotation(float degrees) {
    if (SameBits(degrees, mLocalRotation)) return;
    mLocalRotation = degrees;
    NotePlainLocal();
    MarkWorldDirty();
}

void GameObject::localScale(Vec3 value) {
    if (SameBits(value, mLocalScale)) return;
    mLocalScale = value;
    NotePlainLocal();
    MarkWorldDirty();
}

// Scales, turns, then moves. With scale 2, a turn of 90 and position (10, 0), the point (1, 0)
// goes to (2, 0), (0, 2) and finally (10, 2). TurnedParentToLocal undoes these steps in reverse
// order.
Vec3 GameObject::TurnedLocalToParent(Vec3 local) const {
    const Vec3 at = localPosition();
    const Vec3 scaled = Scale(mLocalScale, local);
    const Vec2 r = Rotate({scaled.x, scaled.y}, mLocalRotation);
    return {at.x + r.x, at.y + r.y, at.z + scaled.z};
}

Vec3 GameObject::TurnedParentToLocal(Vec3 inParent) const {
    const Vec3 d = inParent - localPosition();
    const Vec2 r = Rotate({d.x, d.y}, -mLocalRotation);
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(r.x, mLocalScale.x), div(r.y, mLocalScale.y), div(d.z, mLocalScale.z)};
}

void GameObject::MarkSubtreeDirty() {
    Mark(kWorldClean, false);
    for (auto& c : mChildren)
        c->MarkWorldDirty();
}

void GameObject::UpdateWorld() const {
    if (Has(kWorldClean)) return;
    Vec3 lp = localPosition();
    if (mParent) {
        // The parent's cached fields are read directly below, so they must be fresh first.
        mParent->UpdateWorld();
        Vec3 scaled = Scale(mParent->mWorldScale, lp);
        Vec2 r = Rotate({scaled.x, scaled.y}, mParent->mWorldRotation);
        mWorldPosition = {mParent->mWorldPosition.x + r.x, mParent->mWorldPosition.y + r.y,
                          mParent->mWorldPosition.z + scaled.z};
        mWorldRotation = mParent->mWorldRotation + mLocalRotation;
        mWorldScale = Scale(mParent->mWorldScale, mLocalScale);
    } else {
        mWorldPosition = lp;
        mWorldRotation = mLocalRotation;
        mWorldScale = mLocalScale;
    }
    Mark(kWorldClean, true);
}

void GameObject::position(Vec3 world) {
    localPosition(mParent ? mParent->InverseTransformPoint(world) : world);
}

float GameObject::rotation() const {
    UpdateWorld();
    return mWorldRotation;
}

// Angles add up down the tree and are not wrapped: 90 in the world under a parent at 30 is stored
// as 60.
void GameObject::rotation(float worldDegrees) {
    localRotation(mParent ? worldDegrees - mParent->rotation() : worldDegrees);
}

Vec3 GameObject::lossyScale() const {
    UpdateWorld();
    return mWorldScale;
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
    UpdateWorld();
    Vec3 scaled = Scale(mWorldScale, local);
    Vec2 r = Rotate({scaled.x, scaled.y}, mWorldRotation);
    return {mWorldPosition.x + r.x, mWorldPosition.y + r.y, mWorldPosition.z + scaled.z};
}

Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
    UpdateWorld();
    Vec3 d = world - mWorldPosition;
    Vec2 r = Rotate({d.x, d.y}, -mWorldRotation);
    // An axis scaled to 0 cannot be inverted; it answers 0 rather than infinity.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(r.x, mWorldScale.x), div(r.y, mWorldScale.y), div(d.z, mWorldScale.z)};
}

// ---- user-interface rectangle ----

void GameObject::MakeUI() {
    if (Has(kUI)) return;
    // Taken before the flag changes how the object is placed and given back at the end, so it
    // keeps its position.
    Vec3 lp = mLocalPosition;
    Mark(kUI, true);
    for (auto& c : mChildren)
        c->Mark(kParentUI, true);
    // The children now sit in a rectangle.
    ForceRectDirty();
    localPosition(lp);
}

// The children's anchors lie in this rectangle, so their world places go stale with it. The
// object's own does not: setters that also move the object call MarkWorldDirty themselves.
void GameObject::MarkChildrenLayoutDirty() {
    MarkRectDirty();
    for (auto& c : mChildren)
        c->MarkWorldDirty();
    mScene->BumpStructure();
}

void GameObject::MarkRectDirty() {
    // Stops here on the assumption that everything below was marked along with this object.
    if (mRectDirty) return;
    mRectDirty = true;
    for (auto& c : mChildren)
        c->MarkRectDirty();
}

// Goes through the whole subtree without stopping early. A child whose parent was no rectangle
// could be cached while that parent was still marked, and MarkRectDirty would miss it.
void GameObject::ForceRectDirty() {
    mRectDirty = true;
    for (auto& c : mChildren)
        c->ForceRectDirty();
}

void GameObject::sizeDelta(Vec2 value) {
    if (value == mRect.sizeDelta) return;
    mRect.sizeDelta = value;
    MarkChildrenLayoutDirty();
}

void GameObject::pivot(Vec2 value) {
    if (value == mRect.pivot) return;
    // The anchored position stays: the rectangle shifts around the new pivot.
    mRect.pivot = value;
    // With stretched anchors the anchor point depends on the pivot (see CacheRect), so the object
    // itself may move.
    MarkWorldDirty();
    MarkChildrenLayoutDirty();
}

void GameObject::anchors(Vec2 min, Vec2 max) {
    if (min == mRect.anchorMin && max == mRect.anchorMax) return;
    mRect.anchorMin = min;
    mRect.anchorMax = max;
    MarkWorldDirty();
    MarkChildrenLayoutDirty();
}

void GameObject::anchoredPosition(Vec2 value) {
    if (value == mRect.anchoredPosition) return;
    mRect.anchoredPosition = value;
    MarkWorldDirty();
}

// The lower left corner measured from the anchorMin point. At anchored x 10, width delta 100 and
// pivot 0.5 this is -40, and offsetMax is 60.
Vec2 GameObject::offsetMin() const {
    return {mRect.anchoredPosition.x - mRect.sizeDelta.x * mRect.pivot.x,
            mRect.anchoredPosition.y - mRect.sizeDelta.y * mRect.pivot.y};
}

Vec2 GameObject::offsetMax() const {
    return {mRect.anchoredPosition.x + mRect.sizeDelta.x * (1.0f - mRect.pivot.x),
            mRect.anchoredPosition.y + mRect.sizeDelta.y * (1.0f - mRect.pivot.y)};
}

void GameObject::offsetMin(Vec2 value) {
    Vec2 d = value - offsetMin();
    if (d == Vec2{}) return;
    // Moves one corner and leaves offsetMax alone: raising -40 to -20 in that example cuts the
    // delta to 80 and shifts the anchored x to 20, and 20 + 40 is still 60.
    mRect.sizeDelta = mRect.sizeDelta - d;
    mRect.anchoredPosition = {mRect.anchoredPosition.x + d.x * (1.0f - mRect.pivot.x),
                              mRect.anchoredPosition.y + d.y * (1.0f - mRect.pivot.y)};
    MarkWorldDirty();
    MarkChildrenLayoutDirty();
}

void GameObject::offsetMax(Vec2 value) {
    Vec2 d = value - offsetMax();
    if (d == Vec2{}) return;
    mRect.sizeDelta = mRect.sizeDelta + d;
    mRect.anchoredPosition = {mRect.anchoredPosition.x + d.x * mRect.pivot.x,
                              mRect.anchoredPosition.y + d.y * mRect.pivot.y};
    MarkWorldDirty();
    MarkChildrenLayoutDirty();
}

// The arguments are insets from the parent's edges: left 10 and right 20 in a parent 300 wide give
// a size delta of -30, so a width of 270.
void GameObject::Stretch(float left, float bottom, float right, float top) {
    MakeUI();
    anchors({0, 0}, {1, 1});
    offsetMin({left, bottom});
    offsetMax({-right, -top});
}

void GameObject::CacheRect() const {
    Rect pr = ParentRect();
    float w = (mRect.anchorMax.x - mRect.anchorMin.x) * pr.width + mRect.sizeDelta.x;
    float h = (mRect.anchorMax.y - mRect.anchorMin.y) * pr.height + mRect.sizeDelta.y;
    // In the object's own space, with the pivot at the origin: a width of 270 and pivot 0.5 start
    // at x -135.
    mRectCache = {-mRect.pivot.x * w, -mRect.pivot.y * h, w, h};
    float ax = mRect.anchorMin.x + (mRect.anchorMax.x - mRect.anchorMin.x) * mRect.pivot.x;
    float ay = mRect.anchorMin.y + (mRect.anchorMax.y - mRect.anchorMin.y) * mRect.pivot.y;
    mAnchorCache = {pr.x + pr.width * ax, pr.y + pr.height * ay};
    mRectDirty = false;
}

// Rotation is left out, and a negative scale gives a negative width or height, with x or y at the
// opposite edge.
Rect GameObject::worldRect() const {
    Rect r = rect();
    Vec3 s = lossyScale();
    Vec3 p = position();
    return {p.x + r.x * s.x, p.y + r.y * s.y, r.width * s.x, r.height * s.y};
}

}  // namespace engine
