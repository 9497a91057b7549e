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
// the channel over.
class SdlAudioDevice : public AudioDevice {
  public:
    static constexpr int kChannels = 32;

    // Opens the sound device (SDL's audio must be initialised); null with `error` set when there is none.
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

    // The device's format, for the log.
    int frequency() const { return mFrequency; }
    int outputChannels() const { return mOutputChannels; }

  private:
    struct Converted {
        std::weak_ptr<const AudioClip> clip;
        std::vector<Uint8> data;
        Mix_Chunk* chunk = nullptr;
    };

    Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip);
    bool Convert(const AudioClip& clip, std::vector<Uint8>& out) const;
    void ForgetGoneClips();
    int ChannelOf(int voice) const;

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
