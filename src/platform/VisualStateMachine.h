#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {

class VisualStateMachine;

// What a named state does; the behaviour of each state is scene content.
struct VisualState {
    std::function<void(VisualStateMachine&)> enter;
    std::function<void(VisualStateMachine&, float dt)> update;
    std::function<void(VisualStateMachine&)> exit;
};

// A state machine whose state is set by name and which holds integer and vector variables. Entering a state
// runs its enter behaviour at once; its update runs every frame with the scaled frame time.
class VisualStateMachine : public Component {
  public:
    void AddState(std::string name, VisualState state);
    bool HasState(const std::string& name) const { return mStates.count(name) > 0; }
    // An unknown name is logged and leaves the machine in an idle state of that name.
    void SetState(const std::string& name);
    const std::string& state() const { return mState; }
    // Seconds spent in the current state.
    float stateTime() const { return mStateTime; }

    int GetInt(const std::string& name) const;
    void SetInt(const std::string& name, int value);
    Vec3 GetVector(const std::string& name) const;
    void SetVector(const std::string& name, Vec3 value);

    bool ignoreTimeScale = false;

    VisualStateMachine() { Sleep(true); }

  protected:
    void Update() override;

  private:
    void Enter(const VisualState* state);

    std::map<std::string, VisualState> mStates;
    std::map<std::string, int> mInts;
    std::map<std::string, Vec3> mVectors;
    std::string mState;
    // The current state's behaviour, looked up once when the state is set rather than every frame (a map's
    // entries stay where they are).
    const VisualState* mCurrent = nullptr;
    float mStateTime = 0.0f;
};

}  // namespace engine
