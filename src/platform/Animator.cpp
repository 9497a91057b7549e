/*
 * Plays one named clip at a time by handing its sample function the object and a time in seconds.
 * Play picks the state, sets the clock and samples once straight away; Update then advances the
 * clock and samples each frame. Sleep follows the playing flag. A clip that runs out keeps its
 * last pose, while Stop also calls its reset.
 */
#include "platform/Animator.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace engine {

void Animator::AddState(std::string name, AnimationClip clip) {
    mStates[std::move(name)] = std::move(clip);
}

bool Animator::HasState(const std::string& name) const {
    return mStates.count(name) > 0;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    auto it = mStates.find(state);
    if (it == mStates.end()) {
        Log::Warning("Animator has no state " + state, &gameObject());
        return;
    }
    // This must come before mState is overwritten, since ResetCurrent finds the old clip by that
    // name. Replaying the same state skips the reset.
    if (mState != state) ResetCurrent();
    mState = state;
    mTime = normalizedTime * it->second.length;
    mPlaying = true;
    Sleep(false);
    if (it->second.sample) it->second.sample(gameObject(), mTime);
}

void Animator::ResetCurrent() {
    auto it = mStates.find(mState);
    if (it != mStates.end() && it->second.reset) it->second.reset(gameObject());
}

void Animator::Stop() {
    mPlaying = false;
    Sleep(true);
    ResetCurrent();
}

void Animator::OnDisable() {
    Stop();
}

void Animator::Update() {
    if (!mPlaying) return;
    auto it = mStates.find(mState);
    if (it == mStates.end()) {
        mPlaying = false;
        Sleep(true);
        return;
    }
    const AnimationClip& clip = it->second;
    mTime += (ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed;
    if (mTime >= clip.length) {
        if (clip.loop && clip.length > 0.0f) {
            // Carries the overshoot into the next round: with length 1, a clock at 2.3 goes on at
            // 0.3.
            while (mTime >= clip.length)
                mTime -= clip.length;
        } else {
            mTime = clip.length;
            mPlaying = false;
            Sleep(true);
        }
    }
    if (clip.sample) clip.sample(gameObject(), mTime);
}

}  // namespace engine
