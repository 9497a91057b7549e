#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/Component.h"

namespace engine {

// One animation state: a length and a sampling function that poses the object at a time into the state.
struct AnimationClip {
    float length = 1.0f;
    bool loop = false;
    std::function<void(GameObject& target, float seconds)> sample;
    // Puts the object back to rest when the state is left (another state plays, or the object is switched
    // off).
    std::function<void(GameObject& target)> reset;
};

// Plays one state at a time by name. States are scene content, added by the builder of the object.
class Animator : public Component {
  public:
    void AddState(std::string name, AnimationClip clip);
    bool HasState(const std::string& name) const;
    // Plays `state` from `normalizedTime` (0 = its start); an unknown state is logged and ignored.
    void Play(const std::string& state, float normalizedTime = 0.0f);
    // Stops and puts the object back to rest.
    void Stop();
    const std::string& currentState() const { return mState; }
    float stateTime() const { return mTime; }
    bool isPlaying() const { return mPlaying; }
    bool IsPlaying(const std::string& state) const { return mPlaying && mState == state; }
    // Sampling time follows the unscaled clock when set.
    bool ignoreTimeScale = false;
    float speed = 1.0f;

    Animator() { Sleep(true); }

  protected:
    void Update() override;
    void OnDisable() override;

  private:
    void ResetCurrent();
    std::map<std::string, AnimationClip> mStates;
    std::string mState;
    float mTime = 0.0f;
    bool mPlaying = false;
};

}  // namespace engine
