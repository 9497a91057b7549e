/*
 * Runs named states: SetState leaves the old state, looks the new one up and enters it, and Update
 * then drives its update function with the frame time. The component sleeps whenever the current
 * state has no update, so the state time advances only in states that have one.
 */
#include "platform/VisualStateMachine.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace engine {

void VisualStateMachine::AddState(std::string name, VisualState state) {
    const bool current = name == mState;
    VisualState& slot = mStates[std::move(name)];
    slot = std::move(state);
    // Replacing the current state refreshes the pointer and the sleep flag, but neither runs its
    // enter function nor restarts the state time.
    if (current) Enter(&slot);
}

void VisualStateMachine::Enter(const VisualState* state) {
    mCurrent = state;
    // A state without an update asks nothing of the frames.
    Sleep(!state || !state->update);
}

void VisualStateMachine::SetState(const std::string& name) {
    // The exit function runs first, while state() and stateTime() still describe the state being
    // left.
    if (mCurrent && mCurrent->exit) mCurrent->exit(*this);
    mState = name;
    mStateTime = 0.0f;
    auto it = mStates.find(name);
    if (it == mStates.end()) {
        Enter(nullptr);
        Log::Warning("state machine has no state " + name, &gameObject());
        return;
    }
    Enter(&it->second);
    if (it->second.enter) it->second.enter(*this);
}

void VisualStateMachine::Update() {
    if (!mCurrent || !mCurrent->update) return;
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    mStateTime += dt;
    mCurrent->update(*this, dt);
}

int VisualStateMachine::GetInt(const std::string& name) const {
    auto it = mInts.find(name);
    return it == mInts.end() ? 0 : it->second;
}
void VisualStateMachine::SetInt(const std::string& name, int value) {
    mInts[name] = value;
}

Vec3 VisualStateMachine::GetVector(const std::string& name) const {
    auto it = mVectors.find(name);
    return it == mVectors.end() ? Vec3{} : it->second;
}
void VisualStateMachine::SetVector(const std::string& name, Vec3 value) {
    mVectors[name] = value;
}

}  // namespace engine
