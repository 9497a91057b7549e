#pragma once

#include <memory>
#include <unordered_map>

#include "platform/Audio.h"

namespace engine {

// Sound through the browser's audio: each clip is handed to the page once as an audio buffer, each voice is a
// buffer source with a gain of its own. The page starts sound on the player's first tap or key, as browsers
// require; looping sounds asked for before then (the music) start with it, short ones are dropped.
class WebAudioDevice : public AudioDevice {
  public:
    ~WebAudioDevice() override;
    int Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;
    void SetPaused(int voice, bool paused) override;
    bool IsPlaying(int voice) const override;
    void PauseAll(bool paused) override;

  private:
    struct Uploaded {
        std::weak_ptr<const AudioClip> clip;
        int id = 0;
    };
    int ClipId(const std::shared_ptr<const AudioClip>& clip);

    std::unordered_map<const AudioClip*, Uploaded> mClips;
};

}  // namespace engine
