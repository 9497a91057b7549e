#include "platform/VisualStateMachine.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace engine {

void VisualStateMachine::AddState(std::string name, VisualState state) {
    mStates[std::move(name)] = std::move(state);
}

void VisualStateMachine::SetState(const std::string& name) {
    auto old = mStates.find(mState);
    if (old != mStates.end() && old->second.exit) old->second.exit(*this);
    mState = name;
    mStateTime = 0.0f;
    auto it = mStates.find(name);
    if (it == mStates.end()) {
        Log::Warning("state machine has no state " + name, &gameObject());
        return;
    }
    if (it->second.enter) it->second.enter(*this);
}

void VisualStateMachine::Update() {
    auto it = mStates.find(mState);
    if (it == mStates.end() || !it->second.update) return;
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    mStateTime += dt;
    it->second.update(*this, dt);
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
