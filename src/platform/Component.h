#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/Object.h"

namespace engine {

class GameObject;
class Routine;

// A piece of behaviour on a scene object. The engine calls the hooks with the usual timing: Awake when the
// object is first active, OnEnable on each activation, Start once before the first Update, Update and
// LateUpdate every frame while active and enabled, OnDisable on deactivation, OnDestroy when destroyed (at
// the end of a frame).
class Component : public Object {
  public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *mGameObject; }
    const std::string& name() const;

    bool enabled() const { return mEnabled; }
    void enabled(bool value);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // Delayed and repeating calls, counted in scaled seconds (real seconds when `realtime`); they are dropped
    // when this component is destroyed.
    void Invoke(std::function<void()> fn, float delaySeconds, bool realtime = false);
    void InvokeRepeating(std::function<void()> fn, float delaySeconds, float intervalSeconds,
                         bool realtime = false);
    void CancelInvoke();
    // A routine that waits (co_await engine::WaitForSeconds{...}); it runs while this component's object is
    // active and stops when the object is deactivated or destroyed.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

  protected:
    // A component with nothing to do every frame until something happens to it (a sound that is not playing,
    // an animator at rest) leaves the frame's steps with Sleep(true), and Sleep(false) brings it back: an
    // idle object then costs nothing per frame. Only Update and LateUpdate are held back.
    void Sleep(bool asleep);
    // Asleep until the player next does something (a key goes down or up, a finger or the mouse button comes,
    // moves or goes): the scene wakes every such sleeper before the frame the input arrives on, so it still
    // reacts on that frame. For a component that only answers input, once the input is over.
    void SleepUntilInput();
    // Asleep until the layout may have changed: the screen's size, an object's rectangle, an object switched
    // on or off, made, moved in the tree or destroyed. For a component that fits things to the screen or to
    // other objects' rectangles and has just done so.
    void SleepUntilLayoutChanges();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class GameObject;
    friend class Scene;

    GameObject* mGameObject = nullptr;
    bool mEnabled = true;
    bool mAwake = false;
    bool mStarted = false;
    bool mEnableCalled = false;
    bool mStartQueued = false;
    bool mPendingDestroy = false;
    bool mWantsUpdate = false;
    bool mWantsLateUpdate = false;
    bool mAsleep = false;
    // On the scene's list of sleepers woken by input, or by a change of layout.
    bool mWaitsForInput = false;
    bool mWaitsForLayout = false;
    // Place in the scene's creation order (0: not in the scene, as in a template); Update and LateUpdate run
    // in this order.
    uint64_t mOrder = 0;
};

}  // namespace engine
