/*
 * Plays clips through the page's audio by number: Play turns a clip into the id of an uploaded
 * sound, uploading it at first use, and returns the voice the page started, which the per-voice
 * calls take. 0 stands for no sound, so the result of a Play that failed does nothing when passed
 * on to them.
 */
#include "platform/web/WebAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/Log.h"
#include "platform/web/WebHost.h"

namespace engine {

namespace {
// NaN is replaced before the clamp, which would let it through; infinity becomes silence too, not
// full volume.
float Volume(float v) {
    return std::clamp(std::isfinite(v) ? v : 0.0f, 0.0f, 1.0f);
}
}  // namespace

WebAudioDevice::~WebAudioDevice() {
    for (auto& [clip, up] : mClips)
        web_audio_clip_free(up.id);
}

int WebAudioDevice::ClipId(const std::shared_ptr<const AudioClip>& clip) {
    auto it = mClips.find(clip.get());
    if (it != mClips.end()) {
        // The weak pointer doesn't keep the clip alive: once that clip is freed, lock() gives
        // null, which differs from the live clip even at the same address.
        if (it->second.clip.lock() == clip) return it->second.id;
        // A new clip at a freed clip's address: the old sound must not play for it.
        web_audio_clip_free(it->second.id);
        mClips.erase(it);
    }
    if (clip->sampleRate <= 0 || clip->samples.empty()) {
        Log::Warning("sound " + clip->name + " has no samples that can be played");
        return 0;
    }
    // Samples outside -1..1 (or not numbers at all) from a synthesiser slip would crackle or poison the mix.
    std::vector<float> clean(clip->samples.size());
    std::transform(clip->samples.begin(), clip->samples.end(), clean.begin(),
                   [](float s) { return std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f; });
    const int id = web_audio_clip(clean.data(), static_cast<int>(clean.size()), clip->sampleRate);
    // A refused upload isn't stored, so the next Play of this clip tries again.
    if (id == 0) return 0;
    mClips[clip.get()] = Uploaded{clip, id};
    return id;
}

int WebAudioDevice::Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) {
    if (!clip) return 0;
    const int id = ClipId(clip);
    return id == 0 ? 0 : web_audio_play(id, Volume(volume), loop ? 1 : 0);
}

void WebAudioDevice::Stop(int voice) {
    if (voice > 0) web_audio_stop(voice);
}

void WebAudioDevice::SetVolume(int voice, float volume) {
    if (voice > 0) web_audio_volume(voice, Volume(volume));
}

void WebAudioDevice::SetPaused(int voice, bool paused) {
    if (voice > 0) web_audio_pause(voice, paused ? 1 : 0);
}

bool WebAudioDevice::IsPlaying(int voice) const {
    return voice > 0 && web_audio_playing(voice) != 0;
}

void WebAudioDevice::PauseAll(bool paused) {
    web_audio_pause_all(paused ? 1 : 0);
}

}  // namespace engine
