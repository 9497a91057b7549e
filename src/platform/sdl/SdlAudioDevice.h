#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Audio.h"

namespace engine {

// Sound through SDL's own audio: each clip is converted to the device's format once and kept; voices are
// channels of a small mixer that adds the sounds playing on SDL's sound thread, each at its volume, with
// SDL's own mixing (SDL_MixAudioFormat). A voice id names one use of a channel, so a stale id never touches
// the sound that took the channel over. The device is held open only while something can be heard: an open
// device keeps the sound thread waking, and SDL's watch for sound cards plugged in polls ten times a second
// while SDL's sound is started, so both go a few seconds after the last sound is over (ended, paused or
// muted) and come back when one can be heard again. Meanwhile the channels keep their sounds and move on as
// if played: a muted loop comes back where it would be.
class SdlAudioDevice : public AudioDevice {
  public:
    static constexpr int kChannels = 32;
    // How long the device stays open after the last sound ended.
    static constexpr double kRestSeconds = 3.0;

    // Starts SDL's sound and opens the device; null with `error` set when there is none. SDL's sound is then
    // left started for the caller to stop when it may wait: stopping it waits for SDL's hot-plug watch to
    // wake, up to a tenth of a second.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
    SdlAudioDevice() = default;
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(int voice, bool paused) override;
    bool IsPlaying(int voice) const override;
    void PauseAll(bool paused) override;

    // Called when the game rests, with the time in seconds (any steady clock): closes the device once
    // nothing could be heard for kRestSeconds (which may take a tenth of a second, see Open).
    // Returns the seconds after which it wants to be called again, or a negative number while it is closed
    // (the next Play opens it).
    double Rest(double now);
    bool isOpen() const { return mDevice != 0; }

    // The device's format, for the log.
    int frequency() const { return mSpec.freq; }
    int outputChannels() const { return mSpec.channels; }

  private:
    // A clip in the device's format.
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        std::vector<Uint8> data;
    };
    // What a channel plays; the sound thread reads and advances it under the device's lock.
    struct Channel {
        const Converted* sound = nullptr;  // null when free
        size_t at = 0;                     // bytes of it mixed so far
        bool loop = false;
        bool paused = false;
        int volume = SDL_MIX_MAXVOLUME;
        uint64_t started = 0;  // the order of starts: the oldest gives way when every channel is busy
    };

    static void SDLCALL Mix(void* self, Uint8* stream, int length);
    void MixInto(Uint8* stream, int length);
    // Starts SDL's sound and opens the device; on failure SDL's sound is stopped again when `stopOnFailure`.
    bool Start(std::string& error, bool stopOnFailure);
    void Close();
    // Opens the device again (at most once a second after a failure); false when it stays closed.
    bool Wake();
    // Whether a channel plays something that can be heard.
    bool Audible() const;
    // While closed: the bytes the device would have played since it closed, and the channels moved on by
    // them.
    size_t BytesSinceClose() const;
    void CatchUp();
    const Converted* SoundFor(const std::shared_ptr<const AudioClip>& clip);
    bool Convert(const AudioClip& clip, std::vector<Uint8>& out) const;
    void ForgetGoneClips();
    bool Uses(const Converted& sound) const;
    int ChannelOf(int voice) const;

    SDL_AudioDeviceID mDevice = 0;
    SDL_AudioSpec mSpec{};
    // While open: when something last played (the seconds of Rest's clock), negative for not seen yet.
    double mBusyAt = -1.0;
    // When the device last would not open again (SDL's ticks in milliseconds), 0 while it opens.
    uint64_t mFailedAt = 0;
    // When it closed, or when the closed channels last moved on (SDL's ticks).
    uint64_t mClosedAt = 0;
    bool mAllPaused = false;
    int mNextUse = 1;
    uint64_t mStarts = 0;
    std::vector<Channel> mMix = std::vector<Channel>(kChannels);
    std::vector<int> mVoiceOnChannel = std::vector<int>(kChannels, 0);
    std::unordered_map<const AudioClip*, Converted> mSounds;
};

}  // namespace engine
