#pragma once

#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Object;

// Shared between an object and every handle that names it; cleared when the object is destroyed.
struct ObjectLife {
    Object* ptr = nullptr;
};

// Base of everything a handle may name: scene objects and components.
class Object {
  public:
    Object() : mLife(std::make_shared<ObjectLife>(ObjectLife{this})) {}
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { mLife->ptr = nullptr; }

    const std::shared_ptr<ObjectLife>& life() const { return mLife; }

  protected:
    void MarkDestroyed() { mLife->ptr = nullptr; }

  private:
    friend class Scene;
    std::shared_ptr<ObjectLife> mLife;
};

// A weak handle: tests as absent once the object it names is destroyed, never dangles. T is a scene object, a
// component, or an interface that a component implements (the handle then follows that component's life).
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (!p) return;
        const Object* owner = nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            owner = static_cast<const Object*>(p);
        else
            owner = dynamic_cast<const Object*>(p);
        if (!owner) return;
        mLife = owner->life();
        mPtr = p;
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}
    Ref(const Ref&) = default;
    Ref& operator=(const Ref&) = default;
    // A handle moved from is empty, pointer and life alike (get() leans on that).
    Ref(Ref&& other) noexcept : mLife(std::move(other.mLife)), mPtr(std::exchange(other.mPtr, nullptr)) {}
    Ref& operator=(Ref&& other) noexcept {
        mLife = std::move(other.mLife);
        mPtr = std::exchange(other.mPtr, nullptr);
        return *this;
    }

    // mPtr is set only together with mLife: testing it first spares the test of mLife.
    T* get() const { return mPtr && mLife->ptr ? mPtr : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

  private:
    std::shared_ptr<ObjectLife> mLife;
    // Kept as given: an interface's address differs from its object's when the class has several bases.
    T* mPtr = nullptr;
};

}  // namespace engine
