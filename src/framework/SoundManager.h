#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {
struct AudioClip;
class AudioSource;
}  // namespace engine

namespace QxTool {

class SoundPlay;

// Plays the game's short sounds through a fixed pool of players, and one music track. Sounds and music are
// found by clip name. Master, sound and music volume live here; sound and music volume are kept in the
// preference store by SaveVolume. Every static operation does nothing while no manager exists.
class SoundManager : public engine::Component {
  public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    // A named group of alternative clips, one picked at random per play.
    struct RandomSound {
        std::string name;
        std::vector<Clip> sounds;
    };

    static SoundManager* instance();
    // Raised with the new sound (music) volume.
    static engine::Event<float>& eventOnSoundVolume();
    static engine::Event<float>& eventOnMusicVolume();
    // Players in use, for SetVolumeToCurList.
    static std::vector<engine::Ref<SoundPlay>>& curList();

    bool playMusicOnAwake = false;
    std::vector<Clip> sounds;
    std::vector<Clip> musics;
    std::vector<RandomSound> rangeSounds;
    // Number of sound players, hence of sounds playing at once.
    int limitCount = 20;
    engine::Ref<engine::AudioSource> music;
    // Configured by the scene; no operation uses it.
    std::vector<engine::Ref<engine::AudioSource>> listMusic;
    // Idle players, oldest first, and players in use.
    std::vector<engine::Ref<SoundPlay>> gcAudios;
    std::vector<engine::Ref<SoundPlay>> existingAudios;
    // The player of the last exclusive sound (PlayAndWaitOther).
    engine::Ref<SoundPlay> waitForPlay;

    static void LoadVolume();
    // Master volume, 0 to 1; lowering it caps the other two.
    static float Volume();
    static void Volume(float value);
    static float soundVolume();
    static void soundVolume(float value);
    static float musicVolume();
    static void musicVolume(float value);

    // The clip `name` at `pos`; `playTime` > 0 loops it for that long.
    static void PlaySound(const std::string& name, engine::Vec3 pos = {}, float playTime = 0.0f,
                          float fadeIn = 0.0f, float fadeOut = 0.0f);
    // Restarts a source of the scene at the sound volume.
    static void PlaySound(engine::AudioSource* audio);
    static void PlaySound(const Clip& clip, engine::Vec3 pos, float playTime = 0.0f);
    static void PlaySoundAndSetVol(const std::string& name, engine::Vec3 pos, float playTime, float vol);
    // Once at volume `vol`, where the player stands.
    static void ForcePlaySound(const std::string& name, float vol);
    // A random clip of the group `name`.
    static void PlayRangeSound(const std::string& name, engine::Vec3 pos = {});
    // Stops every sound and pauses the music; the music resumes when this sound ends or is stopped.
    static void PlayAndWaitOther(const std::string& name, engine::Vec3 pos = {});
    static void StopSound(const std::string& name);
    static void SetSoundWaitFadeOutTime(const std::string& name, float time);
    static void StopAllAndPauseMusic();

    static void PlayMusic(const std::string& name, bool isLoop);
    static void PauseMusic();
    static void ContinueMusic();
    static void StopMusic();

    static void SetVolumeToCurList(float vol);
    static void SaveVolume();
    static void SaveMusicVolume();
    static void SaveSoundVolume();

    static Clip GetSound(const std::string& name);
    static Clip GetMusic(const std::string& name);
    static Clip GetRange(const std::string& name);
    // Takes an idle player, or none (with a log line) when all are in use.
    static SoundPlay* GetSoundPlay();
    // Gives a player back to the pool and raises its eventFinish once.
    static void AddToGC(SoundPlay* p);

    static constexpr const char* kLimitLog = " sound exceed limit count   ";
    static constexpr const char* kSoundVolumeKey = "Qx_SoundVolume";
    static constexpr const char* kMusicVolumeKey = "Qx_MusicVolume";

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void ContinueCurMusic();

    float mVolume = 1.0f;
    float mSoundVolume = 1.0f;
    float mMusicVolume = 0.5f;
};

}  // namespace QxTool
