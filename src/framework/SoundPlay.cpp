/*
 * Runs one pooled player through a sound: Play or ForcePlay sets up the source and starts the
 * WaitForDisable routine, which counts the sound down frame by frame. At the end it either hands
 * over to a timed fade-out or goes straight to SetDisable. SetDisable is the common exit for a
 * missing clip, a stop and a natural end; it clears timers and routines before handing the player
 * to SoundManager::AddToGC. Fades run as QxTime time counts, separate from the routine, so both
 * have to be cancelled there.
 */
#include "framework/SoundPlay.h"

#include "framework/QxTime.h"
#include "framework/SoundManager.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

namespace QxTool {

engine::AudioSource* SoundPlay::audioSource() {
    if (!mAudio) mAudio = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
    return mAudio.get();
}

std::string SoundPlay::SoundName() {
    engine::AudioSource* audio = audioSource();
    if (!audio || !audio->clip) return "null";
    return audio->clip->name;
}

void SoundPlay::Start() {
    m_trans = &gameObject();
}

// Without a clip or a source the player goes straight back to the pool, so a caller that took it
// need not return it.
void SoundPlay::Play(const Clip& clip, engine::Vec3 pos, float time, float fadeInTime, float fadeOutTime_) {
    engine::AudioSource* audio = audioSource();
    if (!clip || !audio) {
        SetDisable();
        return;
    }
    audio->clip = clip;
    gameObject().position(pos);
    if (fadeInTime > 0.0f) {
        SetVolume(0.0f);
        // The time count can outlive this player, so the callback holds a Ref and tests it before
        // use.
        engine::Ref<SoundPlay> self(this);
        mFadeInCount = QxTime::AddTimeCount(fadeInTime, [self](float cur, float sum) {
            if (self) self->FadeIn(cur, sum);
        });
    } else {
        SetVolume(SoundManager::soundVolume());
    }
    audio->Stop();
    fadeOutTime = fadeOutTime_;
    gameObject().name("SoundPlay(" + clip->name + ")");
    if (time <= 0.0f) {
        audio->loop = false;
        // A clip played once is counted down by its own length, so the same routine ends both
        // looped and single plays.
        time = clip->length();
    } else {
        audio->loop = true;
    }
    StartRoutine(WaitForDisable(time));
    audio->Play();
}

void SoundPlay::ForcePlay(const Clip& clip, float vol) {
    engine::AudioSource* audio = audioSource();
    if (!clip || !audio) {
        SetDisable();
        return;
    }
    audio->clip = clip;
    audio->loop = false;
    SetVolume(vol);
    fadeOutTime = 0.0f;
    gameObject().name("SoundPlay(" + clip->name + ")");
    StartRoutine(WaitForDisable(clip->length()));
    audio->Play();
}

// The fade-out is taken out of the playing time: 3 seconds with a 0.5 second fade count down 2.5,
// then fade for 0.5. A fade at least as long as the time skips the loop and starts at once.
engine::Routine SoundPlay::WaitForDisable(float time) {
    isWaitDisable = true;
    waitForDisableTime = time - fadeOutTime;
    while (waitForDisableTime > 0.0f) {
        waitForDisableTime -= engine::Time::deltaTime();
        co_await engine::WaitFrames{1};
    }
    if (fadeOutTime > 0.0f) {
        isWaitDisable = false;
        StartFadeOut();
    } else {
        SetDisable();
    }
}

void SoundPlay::StartFadeOut() {
    engine::Ref<SoundPlay> self(this);
    mFadeOutCount = QxTime::AddTimeCount(fadeOutTime, [self](float cur, float sum) {
        if (self) self->FadeOut(cur, sum);
    });
}

void SoundPlay::Stop() {
    engine::AudioSource* audio = audioSource();
    if (!audio || !audio->isPlaying()) return;
    SetDisable();  // also ends the countdown
}

// The fades and the routine must end before AddToGC, because from then on the player can be taken
// for another sound.
void SoundPlay::SetDisable() {
    isWaitDisable = false;
    // A countdown or fade left over from this sound must not touch the player's next sound.
    StopAllRoutines();
    CancelFades();
    if (engine::AudioSource* audio = audioSource()) audio->Stop();
    SoundManager::AddToGC(this);
}

void SoundPlay::CancelFades() {
    if (mFadeInCount != 0) QxTime::RemoveTimeCount(mFadeInCount);
    if (mFadeOutCount != 0) QxTime::RemoveTimeCount(mFadeOutCount);
    // Zero means no time count is held, which makes a second call harmless.
    mFadeInCount = 0;
    mFadeOutCount = 0;
}

void SoundPlay::SetVolume(float volume) {
    engine::AudioSource* audio = audioSource();
    if (!audio) return;
    audio->volume = volume;
    audio->ApplyVolume();
}

// Replaces the seconds left in the running countdown; the next play sets them anew.
void SoundPlay::SetWaitFadeOutTime(float time) {
    waitForDisableTime = time;
}

void SoundPlay::FadeIn(float cur, float sum) {
    if (!m_trans) return;
    // Scales the current sound volume, so a volume change during the fade is followed: at volume
    // 0.8, 0.5 of 2 seconds gives 0.2.
    SetVolume(sum > 0.0f ? SoundManager::soundVolume() * cur / sum : SoundManager::soundVolume());
}

void SoundPlay::FadeOut(float cur, float sum) {
    if (!m_trans) return;
    SetVolume(sum > 0.0f ? SoundManager::soundVolume() * (1.0f - cur / sum) : 0.0f);
    // The player is released only by the call in which cur has reached sum exactly.
    if (cur == sum) SetDisable();
}

}  // namespace QxTool
