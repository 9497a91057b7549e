#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace engine {

// A sound in memory: mono float samples.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;
    // The length in samples of a clip made without its samples (a run that plays no sound, or a sound not
    // played yet): its players still take the time the sound would.
    size_t unplayedFrames = 0;
    // For a clip made without its samples, where a device may play it: makes the clip whole. The device
    // calls it when it first plays the clip and keeps only its own copy, in its own format.
    std::function<std::shared_ptr<const AudioClip>()> make;
    size_t frames() const { return samples.empty() ? unplayedFrames : samples.size(); }
    float length() const { return sampleRate > 0 ? static_cast<float>(frames()) / sampleRate : 0.0f; }
};

// Where sound goes; the window backend mixes it, headless runs have none.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    // Starts a voice and returns its id (0 when nothing plays).
    virtual int Play(const std::shared_ptr<const AudioClip>& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual bool IsPlaying(int voice) const = 0;
    // Pauses or resumes everything (the app leaving the screen).
    virtual void PauseAll(bool paused) = 0;
};

// The audio service: the current device and a record of what was played (tests and reports read it).
class Audio {
  public:
    static void SetDevice(AudioDevice* device);
    static AudioDevice* device();
    // Names of clips started, oldest first (the most recent few hundred).
    static const std::vector<std::string>& history();
    static void ClearHistory();
    static void Record(const std::string& clipName);
    // Clips by name, made by the scene's sound synthesis.
    static void RegisterClip(std::shared_ptr<const AudioClip> clip);
    static std::shared_ptr<const AudioClip> GetClip(const std::string& name);
};

// Plays a clip on its object.
class AudioSource : public Component {
  public:
    std::shared_ptr<const AudioClip> clip;
    float volume = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const;
    // Seconds into the current clip. A looping clip's is worked out from when it started: the source then
    // has nothing to do each frame.
    float time() const;
    AudioSource() { Sleep(true); }
    // Applies a changed volume or mute to the playing voice.
    void ApplyVolume();

  protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    int mVoice = 0;
    bool mPlaying = false;
    bool mPaused = false;
    float mTime = 0.0f;
    // The unscaled time when a looping clip last started or resumed, at mTime into it.
    float mResumedAt = 0.0f;
};

}  // namespace engine
