#pragma once

#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/Routine.h"

namespace engine {
struct AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace QxTool {

// One sound player of the sound manager's fixed pool: plays a clip once or looped for a set time, fades it in
// and out on the framework clock, and goes back to the pool when done.
class SoundPlay : public engine::Component {
  public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    // Raised once when the player goes idle, then cleared.
    engine::Event<> eventFinish;
    // The end-of-play countdown is running.
    bool isWaitDisable = false;
    // Fade-out length of the current sound, in seconds.
    float fadeOutTime = 0.0f;
    // Seconds left before the fade-out or the stop.
    float waitForDisableTime = 0.0f;

    // The player's source, looked up once.
    engine::AudioSource* audioSource();
    // The clip's name, or "null" when there is no source or clip.
    std::string SoundName();

    // Plays `clip` at `pos`; `time` > 0 loops it for that many seconds, otherwise it plays once.
    void Play(const Clip& clip, engine::Vec3 pos, float time, float fadeInTime, float fadeOutTime);
    // Plays `clip` once at volume `vol` where the player stands, without fades.
    void ForcePlay(const Clip& clip, float vol);
    void Stop();
    // Goes idle and returns to the pool.
    void SetDisable();
    void SetVolume(float volume);
    void SetWaitFadeOutTime(float time);
    void FadeIn(float cur, float sum);
    void FadeOut(float cur, float sum);

  protected:
    void Start() override;

  private:
    engine::Routine WaitForDisable(float time);
    void StartFadeOut();
    void CancelFades();

    engine::Ref<engine::AudioSource> mAudio;
    // Set before the first frame; fades do nothing before it is.
    engine::GameObject* m_trans = nullptr;
    int mFadeInCount = 0;
    int mFadeOutCount = 0;
};

}  // namespace QxTool
