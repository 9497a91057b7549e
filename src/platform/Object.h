#pragma once

#include <memory>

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
    // True once the object has been marked for destruction; it is freed at the end of the frame.
    bool isDestroyed() const { return mDestroyed; }

  protected:
    void MarkDestroyed() {
        mDestroyed = true;
        mLife->ptr = nullptr;
    }

  private:
    friend class Scene;
    std::shared_ptr<ObjectLife> mLife;
    bool mDestroyed = false;
};

// A weak handle: tests as absent once the object it names is destroyed, never dangles.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) mLife = static_cast<const Object*>(p)->life();
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return mLife && mLife->ptr ? static_cast<T*>(mLife->ptr) : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

  private:
    std::shared_ptr<ObjectLife> mLife;
};

}  // namespace engine
