#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"

namespace engine {

class Scene;

// A scene object: a name, an own active flag, a layer, a parent and ordered children, a transform (local
// position, rotation in degrees about the axis perpendicular to the screen, local scale) and, for
// user-interface objects, a rectangle. It owns its components and its children.
class GameObject : public Object {
  public:
    // Builds an object's content (components, children, their fields). A copy of the object runs it again.
    using Builder = std::function<void(GameObject&)>;

    ~GameObject() override;

    const std::string& name() const { return mName; }
    void name(std::string value) { mName = std::move(value); }
    int layer() const { return mLayer; }
    void layer(int value) { mLayer = value; }

    bool activeSelf() const { return mActiveSelf; }
    bool activeInHierarchy() const { return mActiveInHierarchy; }
    void SetActive(bool value);

    // Hierarchy.
    GameObject* parent() const { return mParent; }
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    size_t childCount() const { return mChildren.size(); }
    GameObject* GetChild(size_t index) const {
        return index < mChildren.size() ? mChildren[index].get() : nullptr;
    }
    // A snapshot of the children, safe to iterate while the hierarchy changes.
    std::vector<GameObject*> children() const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // The first direct child of that name, or a path of names separated by "/".
    GameObject* Find(std::string_view path) const;
    bool IsChildOf(const GameObject* ancestor) const;

    // Transform.
    // Inline: the snake's body moves every segment every frame.
    Vec3 localPosition() const {
        const uint8_t kind = mFlags & (kUI | kParentUI);
        if (!(kind & kUI)) return mLocalPosition;
        // Under a parent without a rectangle the anchors put the pivot at the parent's origin.
        if (kind == kUI)
            return {0.0f + mRect.anchoredPosition.x, 0.0f + mRect.anchoredPosition.y, mLocalPosition.z};
        const Vec2 ref = AnchorReference();
        return {ref.x + mRect.anchoredPosition.x, ref.y + mRect.anchoredPosition.y, mLocalPosition.z};
    }
    void localPosition(Vec3 value) {
        // Setting what an object already has changes nothing: its world transform (and its subtree's) stays
        // valid, so a component that places its object every frame costs nothing while the place stays.
        // The common cases take one test: the world transform is already to be worked out, so there is
        // nothing to compare with, and the object has no rectangle or one under a parent without a rectangle
        // (where the anchors put the pivot at the parent's origin).
        switch (mFlags & (kUI | kParentUI | kWorldClean)) {
            case kUI:
                mRect.anchoredPosition = {value.x, value.y};
                [[fallthrough]];
            case 0:
            case kParentUI:
                mLocalPosition = value;
                return;
            default:
                break;
        }
        if (Has(kUI)) {
            if (Has(kParentUI)) {
                AnchorLocalPosition(value);
                return;
            }
            // Under a parent without a rectangle the anchors put the pivot at the parent's origin.
            const Vec2 anchored{value.x, value.y};
            if (SameBits(anchored, mRect.anchoredPosition) && SameBits(value.z, mLocalPosition.z)) return;
            mRect.anchoredPosition = anchored;
        } else if (SameBits(value, mLocalPosition)) {
            return;
        }
        mLocalPosition = value;
        MarkWorldDirty();
    }
    // Moves the object by `delta` in its parent's space.
    void Translate(Vec3 delta) {
        if (SameBits(delta, Vec3{})) return;
        // One test for the common case: no rectangle to keep, the world transform already to be worked out.
        if ((mFlags & (kUI | kWorldClean)) == 0) {
            mLocalPosition += delta;
            return;
        }
        if (Has(kUI)) mRect.anchoredPosition = mRect.anchoredPosition + Vec2{delta.x, delta.y};
        mLocalPosition += delta;
        MarkWorldDirty();
    }
    float localRotation() const { return mLocalRotation; }
    void localRotation(float degrees);
    Vec3 localScale() const { return mLocalScale; }
    void localScale(Vec3 value);
    Vec3 position() const {
        if (!Has(kWorldClean)) UpdateWorld();
        return mWorldPosition;
    }
    void position(Vec3 world);
    float rotation() const;
    void rotation(float worldDegrees);
    Vec3 lossyScale() const;
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    // The same one level up: a point of this object's space in its parent's, and back. They read only this
    // object's own transform, never the world's.
    Vec3 LocalToParent(Vec3 local) const {
        if ((mFlags & (kTurned | kUI)) == 0) return mLocalPosition + local;
        if (PlainLocal()) return localPosition() + local;
        return TurnedLocalToParent(local);
    }
    Vec3 ParentToLocal(Vec3 inParent) const {
        if ((mFlags & (kTurned | kUI)) == 0) return inParent - mLocalPosition;
        if (PlainLocal()) return inParent - localPosition();
        return TurnedParentToLocal(inParent);
    }

    // User-interface rectangle; only meaningful when isUI().
    bool isUI() const { return Has(kUI); }
    void MakeUI();
    Vec2 sizeDelta() const { return mRect.sizeDelta; }
    void sizeDelta(Vec2 value);
    Vec2 pivot() const { return mRect.pivot; }
    void pivot(Vec2 value);
    Vec2 anchorMin() const { return mRect.anchorMin; }
    Vec2 anchorMax() const { return mRect.anchorMax; }
    void anchors(Vec2 min, Vec2 max);
    Vec2 anchoredPosition() const { return mRect.anchoredPosition; }
    void anchoredPosition(Vec2 value);
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void offsetMin(Vec2 value);
    void offsetMax(Vec2 value);
    // Stretch to fill the parent's rectangle with the given edge insets.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // The rectangle in local space, relative to the pivot; kept until it or a rectangle above it changes.
    Rect rect() const {
        if (mRectDirty) CacheRect();
        return mRectCache;
    }
    // The rectangle in world space (ignores rotation).
    Rect worldRect() const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    void GetComponents(std::vector<T*>& out) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    size_t componentCount() const { return mComponents.size(); }
    Component* componentAt(size_t i) const { return mComponents[i].get(); }

    Scene& scene() const { return *mScene; }
    // The builder that made this object, shared with every copy of it; may be empty.
    const std::shared_ptr<const Builder>& builder() const { return mBuilder; }
    // A stored template: never active, never found, only copied.
    bool isTemplate() const;

  private:
    friend class Scene;
    friend class Component;
    explicit GameObject(Scene& scene, std::string name);

    void AttachComponent(std::unique_ptr<Component> c, bool wantsUpdate, bool wantsLateUpdate);
    void RefreshActive();
    void ActivateComponent(Component* c);
    void DeactivateComponent(Component* c);
    // Invariant: a dirty object has only dirty descendants, so an already dirty one needs no walk.
    void MarkWorldDirty() {
        if (Has(kWorldClean)) MarkSubtreeDirty();
    }
    void MarkSubtreeDirty();
    void UpdateWorld() const;
    Rect ParentRect() const;
    // Where the anchors put the pivot in the parent's space; the origin under a parent without a rectangle.
    // Kept with the rectangle, which leans on the same values (the parent's rectangle, the anchors, the
    // pivot).
    Vec2 AnchorReference() const {
        if (!Has(kParentUI)) return {};
        if (mRectDirty) CacheRect();
        return mAnchorCache;
    }
    // localPosition(value) of an object placed in its parent's rectangle.
    void AnchorLocalPosition(Vec3 value);
    Vec3 TurnedLocalToParent(Vec3 local) const;
    Vec3 TurnedParentToLocal(Vec3 inParent) const;
    // Not turned, not scaled: the local transform is a plain shift. Noted on every change of either.
    bool PlainLocal() const { return !Has(kTurned); }
    void NotePlainLocal() {
        Mark(kTurned, !(SameBits(mLocalRotation, 0.0f) && SameBits(mLocalScale, Vec3{1, 1, 1})));
    }
    // What decides how the transform is read and written, in one byte, so that the common cases (the snake's
    // body moves every segment every frame) take one test: the object has a rectangle, its parent has one,
    // its local transform turns or scales, its world transform is worked out (else it is dirty).
    enum : uint8_t { kUI = 1, kParentUI = 2, kTurned = 4, kWorldClean = 8 };
    bool Has(uint8_t flag) const { return (mFlags & flag) != 0; }
    void Mark(uint8_t flag, bool on) const {
        mFlags = static_cast<uint8_t>(on ? mFlags | flag : mFlags & ~flag);
    }
    // Equal to the bit, which also holds for an unchanged NaN: cheaper than comparing floats, and a -0 that
    // reads as a change only costs a walk. Compared as integers (copied out, as std::bit_cast would, which
    // the browser build's library lacks), so that the values stay in registers.
    template <class Bits, class T>
    static Bits BitsOf(const T& value) {
        static_assert(sizeof(Bits) == sizeof(T));
        Bits bits;
        std::memcpy(&bits, &value, sizeof bits);
        return bits;
    }
    static bool SameBits(float a, float b) { return BitsOf<uint32_t>(a) == BitsOf<uint32_t>(b); }
    static bool SameBits(Vec2 a, Vec2 b) { return BitsOf<uint64_t>(a) == BitsOf<uint64_t>(b); }
    static bool SameBits(Vec3 a, Vec3 b) {
        return SameBits(Vec2{a.x, a.y}, Vec2{b.x, b.y}) && SameBits(a.z, b.z);
    }
    void MarkChildrenLayoutDirty();
    void CacheRect() const;
    // This rectangle and those below it that lean on it are to be worked out again. A dirty rectangle has
    // only dirty ones below it, as working one out works out its parent's first.
    void MarkRectDirty();
    // The same without trusting that: after changes made behind the setters' backs.
    void ForceRectDirty();

    Scene* mScene;
    std::string mName;
    int mLayer = 0;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = false;
    bool mBuilding = false;
    bool mTemplateRoot = false;
    bool mPendingDestroy = false;
    bool mDontDestroyOnLoad = false;
    GameObject* mParent = nullptr;
    std::vector<std::unique_ptr<GameObject>> mChildren;
    std::vector<std::unique_ptr<Component>> mComponents;
    std::shared_ptr<const Builder> mBuilder;

    Vec3 mLocalPosition;
    float mLocalRotation = 0.0f;
    Vec3 mLocalScale{1.0f, 1.0f, 1.0f};
    RectTransform mRect;

    mutable Rect mRectCache;
    mutable Vec2 mAnchorCache;
    mutable bool mRectDirty = true;
    // kParentUI is noted wherever the parent or its kind changes, as every placement of a user-interface
    // object asks; kTurned on every change of rotation or scale.
    mutable uint8_t mFlags = 0;  // a new object: no rectangle, plain, its world transform dirty
    mutable Vec3 mWorldPosition;
    mutable float mWorldRotation = 0.0f;
    mutable Vec3 mWorldScale{1.0f, 1.0f, 1.0f};
};

namespace detail {
// The hooks are protected; a derived helper makes their addresses nameable for the tests above.
template <class T>
struct HookProbe : T {
    using T::LateUpdate;
    using T::Update;
};
}  // namespace detail

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    // Only components that override Update or LateUpdate are stepped every frame.
    constexpr bool wantsUpdate =
        !std::is_same_v<decltype(&detail::HookProbe<T>::Update), void (Component::*)()>;
    constexpr bool wantsLate =
        !std::is_same_v<decltype(&detail::HookProbe<T>::LateUpdate), void (Component::*)()>;
    AttachComponent(std::move(owned), wantsUpdate, wantsLate);
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : mComponents) {
        if (c->mPendingDestroy) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
    for (const auto& c : mComponents) {
        if (c->mPendingDestroy) continue;
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !mActiveInHierarchy && !isTemplate()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : mChildren) {
        if (!includeInactive && !child->mActiveSelf) continue;
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !mActiveSelf) return;
    GetComponents<T>(out);
    for (const auto& child : mChildren)
        child->GetComponentsInChildren<T>(out, includeInactive);
}

template <class T>
T* Component::GetComponent() const {
    return mGameObject->GetComponent<T>();
}

}  // namespace engine
