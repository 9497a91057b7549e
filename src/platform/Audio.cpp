/*
 * Plays clips through an optional device while each source keeps its own clock, so playback takes
 * the same time when there is no device. Play records the clip's name and starts a voice; a voice
 * of 0 means there is none to control. A clip that plays once is timed in Update until its length
 * is reached, whereas a looping one sleeps and has its place computed by time(). The device, the
 * history and the named clips are shared by all sources.
 */
#include "platform/Audio.h"

#include <cmath>
#include <map>

#include "platform/Statics.h"
#include "platform/Time.h"

namespace engine {

namespace {
struct AudioState {
    // Not owned, and left in place by the reset below, which clears only history and clips.
    AudioDevice* device = nullptr;
    std::vector<std::string> history;
    std::map<std::string, std::shared_ptr<const AudioClip>> clips;
};
AudioState& State() {
    static AudioState state;
    ENGINE_REGISTER_STATIC_RESET([] {
        State().history.clear();
        State().clips.clear();
    });
    return state;
}
}  // namespace

void Audio::SetDevice(AudioDevice* device) {
    State().device = device;
}
AudioDevice* Audio::device() {
    return State().device;
}
const std::vector<std::string>& Audio::history() {
    return State().history;
}
void Audio::ClearHistory() {
    State().history.clear();
}

void Audio::Record(const std::string& clipName) {
    auto& h = State().history;
    // At 512 names the older half goes at once, so the shift is paid once in 256 records rather
    // than on each one.
    if (h.size() >= 512) h.erase(h.begin(), h.begin() + 256);
    h.push_back(clipName);
}

void Audio::RegisterClip(std::shared_ptr<const AudioClip> clip) {
    if (clip) State().clips[clip->name] = std::move(clip);
}

std::shared_ptr<const AudioClip> Audio::GetClip(const std::string& name) {
    auto it = State().clips.find(name);
    return it == State().clips.end() ? nullptr : it->second;
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    // The sound playing goes once the new one has started: a device that first makes the new one keeps
    // the old one going meanwhile, instead of a moment of silence.
    const int previous = mVoice;
    // Cleared first so that Stop resets the state without ending the old voice. Without a clip,
    // Play amounts to a Stop.
    mVoice = 0;
    Stop();
    AudioDevice* d = Audio::device();
    if (clip) {
        mPlaying = true;
        mPaused = false;
        mTime = 0.0f;
        mResumedAt = Time::unscaledTime();
        Sleep(false);
        Audio::Record(clip->name);
        // A muted source still gets a voice, at volume 0, so ApplyVolume can make it heard later.
        if (d) mVoice = d->Play(clip, mute ? 0.0f : volume, loop);
    }
    if (previous != 0 && d) d->Stop(previous);
}

void AudioSource::Stop() {
    if (mVoice != 0)
        if (AudioDevice* d = Audio::device()) d->Stop(mVoice);
    mVoice = 0;
    mPlaying = false;
    mPaused = false;
    mTime = 0.0f;
    Sleep(true);
}

void AudioSource::Pause() {
    if (!mPlaying || mPaused) return;
    // Must come before mPaused is set, since time() returns the stored mTime once paused. A 2 s
    // loop started at 10 s and paused at 15 s stores 1 s, and UnPause counts on from there.
    mTime = time();
    mPaused = true;
    Sleep(true);
    if (mVoice != 0)
        if (AudioDevice* d = Audio::device()) d->SetPaused(mVoice, true);
}

void AudioSource::UnPause() {
    if (!mPlaying || !mPaused) return;
    mPaused = false;
    mResumedAt = Time::unscaledTime();
    Sleep(false);
    if (mVoice != 0)
        if (AudioDevice* d = Audio::device()) d->SetPaused(mVoice, false);
}

bool AudioSource::isPlaying() const {
    return mPlaying && !mPaused;
}

void AudioSource::ApplyVolume() {
    if (mVoice != 0)
        if (AudioDevice* d = Audio::device()) d->SetVolume(mVoice, mute ? 0.0f : volume);
}

float AudioSource::time() const {
    if (!mPlaying || mPaused || !loop || !clip) return mTime;
    const float len = clip->length();
    return len > 0.0f ? std::fmod(mTime + (Time::unscaledTime() - mResumedAt), len) : 0.0f;
}

void AudioSource::Update() {
    if (!mPlaying || mPaused || !clip) return;
    if (loop && clip->length() > 0.0f) {
        // A loop never ends by itself, and time() works its place out.
        Sleep(true);
        return;
    }
    // The clock runs on real time: sound keeps going while the game is frozen.
    mTime += Time::unscaledDeltaTime();
    float len = clip->length();
    if (mTime >= len) {
        if (loop && len > 0.0f) {
            while (mTime >= len)
                mTime -= len;
        } else {
            // mTime keeps its final value until the next Play or Stop.
            mPlaying = false;
            mVoice = 0;
            Sleep(true);
        }
    }
}

// Disabling stops rather than pauses, so the place in the clip is lost.
void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}

}  // namespace engine
