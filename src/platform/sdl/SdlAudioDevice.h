#pragma once

#include <SDL_mixer.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Audio.h"

namespace engine {

// Sound through SDL2_mixer: each clip is converted to the mixer's format once and kept as a chunk; voices are
// mixer channels, and a voice id names one use of a channel, so a stale id never touches the sound that took
// the channel over. The device is held open only while something plays: an open device keeps the system's
// sound thread waking, and SDL's watch for sound cards plugged in polls ten times a second while SDL's
// sound is started, so both go a few seconds after the last sound ends and come back with the next one.
class SdlAudioDevice : public AudioDevice {
  public:
    static constexpr int kChannels = 32;
    // How long the device stays open after the last sound ended.
    static constexpr double kRestSeconds = 3.0;

    // Starts SDL's sound and opens the device; null with `error` set (and SDL's sound stopped again) when
    // there is none.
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

    // Called with the time in seconds (any steady clock): closes the device once nothing has played, or
    // stood paused, for kRestSeconds. Returns the seconds after which it wants to be called again, or a
    // negative number while it is closed (the next Play opens it).
    double Rest(double now);
    bool isOpen() const { return mOpen; }

    // The device's format, for the log.
    int frequency() const { return mFrequency; }
    int outputChannels() const { return mOutputChannels; }

  private:
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        std::vector<Uint8> data;
        Mix_Chunk* chunk = nullptr;
    };

    bool Start(std::string& error);
    void Close();
    void FreeChunks();
    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    bool Convert(const AudioClip& clip, std::vector<Uint8>& out) const;
    void ForgetGoneClips();
    int ChannelOf(int voice) const;

    bool mOpen = false;
    // While open: when something last played (the seconds of Rest's clock), negative for not seen yet.
    double mBusyAt = -1.0;
    double mLastRest = 0.0;
    // When the device last would not open again, negative while it opens.
    double mFailedAt = -1.0;
    int mFrequency = 0;
    Uint16 mFormat = 0;
    int mOutputChannels = 0;
    bool mAllPaused = false;
    int mNextUse = 1;
    std::vector<int> mVoiceOnChannel = std::vector<int>(kChannels, 0);
    std::vector<bool> mPausedChannel = std::vector<bool>(kChannels, false);
    std::unordered_map<const AudioClip*, Converted> mChunks;
};

}  // namespace engine
