/*
 * Keeps a component's enabled and sleeping state in step with the scene that runs it, and hands
 * its timed calls and routines to that scene under its own pointer. The scene is reached through
 * the owning object, so those calls need an attached component. The sleep calls check for an owner
 * first, and without one they only set the flag.
 */
#include "platform/Component.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace engine {

const std::string& Component::name() const {
    return mGameObject->name();
}

bool Component::isActiveAndEnabled() const {
    return mEnabled && mGameObject->activeInHierarchy();
}

void Component::enabled(bool value) {
    if (mEnabled == value) return;
    mEnabled = value;
    // On an inactive object only the flag changes; ActivateComponent reads it when the object
    // comes on.
    if (!mGameObject->activeInHierarchy() || mPendingDestroy) return;
    if (value) {
        mGameObject->ActivateComponent(this);
    } else if (mEnableCalled) {
        // Cleared before the hook, so an OnDisable that switches the object off is not called a
        // second time.
        mEnableCalled = false;
        mGameObject->scene().Running(this, false);
        OnDisable();
    }
}

void Component::Sleep(bool asleep) {
    if (mAsleep == asleep) return;
    mAsleep = asleep;
    if (mGameObject) mGameObject->scene().Running(this, mEnableCalled && !mPendingDestroy);
}

void Component::SleepUntilInput() {
    Sleep(true);
    // A component already on the waiting list is not listed twice.
    if (mGameObject && !mWaitsForInput) mGameObject->scene().WaitForInput(this);
}

void Component::SleepUntilLayoutChanges() {
    Sleep(true);
    if (mGameObject && !mWaitsForLayout) mGameObject->scene().WaitForLayout(this);
}

void Component::Invoke(std::function<void()> fn, float delaySeconds, bool realtime) {
    mGameObject->scene().AddInvoke(this, std::move(fn), delaySeconds, -1.0f, realtime);
}

void Component::InvokeRepeating(std::function<void()> fn, float delaySeconds, float intervalSeconds,
                                bool realtime) {
    mGameObject->scene().AddInvoke(this, std::move(fn), delaySeconds, intervalSeconds, realtime);
}

void Component::CancelInvoke() {
    mGameObject->scene().CancelInvokes(this);
}

void Component::StartRoutine(Routine routine) {
    mGameObject->scene().AddRoutine(this, std::move(routine));
}

void Component::StopAllRoutines() {
    mGameObject->scene().StopRoutines(this);
}

}  // namespace engine
