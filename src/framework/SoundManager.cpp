/*
 * Plays sounds through a limited pool of players and music through one audio source of its own.
 * The static calls reach the registered instance through Inst() and do no playing or volume work
 * without one. A sound takes an idle player from gcAudios, which is then listed in existingAudios
 * and curList until AddToGC returns it and raises its finish event. The volume setters keep sound
 * and music at or below the master volume, and values reach the preferences only through the Save
 * methods.
 */
#include "framework/SoundManager.h"

#include <algorithm>
#include <utility>

#include "framework/SoundPlay.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Preferences.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Statics.h"

namespace QxTool {

namespace {
// Held outside the component because the static accessors must work with no manager in the scene.
// The events therefore keep their listeners when a manager is replaced, until the static reset
// puts a fresh state here.
struct SoundState {
    engine::Ref<SoundManager> instance;
    engine::Event<float> onSoundVolume;
    engine::Event<float> onMusicVolume;
    std::vector<engine::Ref<SoundPlay>> curList;
};
SoundState& State() {
    static SoundState state;
    ENGINE_REGISTER_STATIC_RESET([] { State() = SoundState{}; });
    return state;
}

SoundManager* Inst() {
    return State().instance.get();
}

// The first player in use playing the clip `name`.
SoundPlay* FindInUse(SoundManager& m, const std::string& name) {
    // Players are listed in the order they were taken, so when a clip plays several times the
    // earliest one still in use is found.
    for (const auto& p : m.existingAudios)
        if (p && p->SoundName() == name) return p.get();
    return nullptr;
}

// Empty slots in the list are skipped, and the first of several clips with the same name wins.
SoundManager::Clip FindClip(const std::vector<SoundManager::Clip>& clips, const std::string& name) {
    for (const auto& c : clips)
        if (c && c->name == name) return c;
    return nullptr;
}
}  // namespace

SoundManager* SoundManager::instance() {
    return Inst();
}
engine::Event<float>& SoundManager::eventOnSoundVolume() {
    return State().onSoundVolume;
}
engine::Event<float>& SoundManager::eventOnMusicVolume() {
    return State().onMusicVolume;
}
std::vector<engine::Ref<SoundPlay>>& SoundManager::curList() {
    return State().curList;
}

// The instance is registered first because LoadVolume and PlayMusic find the manager through it.
// The volumes are loaded before any music starts, so the opening track plays at the stored level.
void SoundManager::Awake() {
    State().instance = engine::Ref<SoundManager>(this);
    LoadVolume();
    engine::Scene& scene = gameObject().scene();
    engine::GameObject* tmpl = scene.CreateTemplate("SoundPlay", [](engine::GameObject& go) {
        go.AddComponent<engine::AudioSource>();
        go.AddComponent<SoundPlay>();
    });
    // The pool is filled once and never grows, so limitCount is the most pooled sounds that can
    // play together.
    for (int i = 0; i < limitCount; ++i) {
        engine::GameObject* copy = scene.Instantiate(*tmpl, &gameObject());
        gcAudios.emplace_back(copy->GetComponent<SoundPlay>());
    }
    // The template served only for copying and is not part of the pool.
    scene.Destroy(tmpl);
    engine::GameObject* musicObject = scene.Create(
        "Music", &gameObject(), [](engine::GameObject& go) { go.AddComponent<engine::AudioSource>(); });
    music = engine::Ref<engine::AudioSource>(musicObject->GetComponent<engine::AudioSource>());
    if (playMusicOnAwake && !musics.empty() && musics.front()) PlayMusic(musics.front()->name, true);
}

// The list is static and would otherwise outlive the players it refers to.
void SoundManager::OnDestroy() {
    State().curList.clear();
}

void SoundManager::LoadVolume() {
    SoundManager* m = Inst();
    if (!m) return;
    // The current field is the fallback, so a volume never saved keeps its initial value. Loading
    // raises no volume event.
    m->mSoundVolume = engine::Preferences::GetFloat(kSoundVolumeKey, m->mSoundVolume);
    m->mMusicVolume = engine::Preferences::GetFloat(kMusicVolumeKey, m->mMusicVolume);
}

// ---- volumes ----

float SoundManager::Volume() {
    SoundManager* m = Inst();
    return m ? m->mVolume : 0.0f;
}

void SoundManager::Volume(float value) {
    SoundManager* m = Inst();
    if (!m || value == m->mVolume) return;
    m->mVolume = engine::Clamp01(value);
    // Lowering the master volume pulls the others down; raising it leaves them where they are.
    if (m->mVolume < soundVolume()) soundVolume(m->mVolume);
    if (m->mVolume < musicVolume()) musicVolume(m->mVolume);
}

float SoundManager::soundVolume() {
    SoundManager* m = Inst();
    return m ? m->mSoundVolume : 0.0f;
}

void SoundManager::soundVolume(float value) {
    SoundManager* m = Inst();
    if (!m) return;
    // Limited before comparing: with the master at 0.5 a request for 0.9 becomes 0.5, and if that
    // is already the volume no event is raised.
    value = std::clamp(value, 0.0f, m->mVolume);
    if (value == m->mSoundVolume) return;
    m->mSoundVolume = value;
    for (const auto& p : m->existingAudios)
        if (p) p->SetVolume(value);
    // Raised last, so a listener that reads the volume or the players finds the new value.
    State().onSoundVolume.Raise(value);
}

float SoundManager::musicVolume() {
    SoundManager* m = Inst();
    return m ? m->mMusicVolume : 0.0f;
}

void SoundManager::musicVolume(float value) {
    SoundManager* m = Inst();
    if (!m) return;
    value = std::clamp(value, 0.0f, m->mVolume);
    if (value == m->mMusicVolume) return;
    m->mMusicVolume = value;
    if (m->music) {
        // The field alone is not enough here: each volume change to the source is followed by
        // ApplyVolume.
        m->music->volume = value;
        m->music->ApplyVolume();
    }
    State().onMusicVolume.Raise(value);
}

// ---- sounds ----

void SoundManager::PlaySound(const std::string& name, engine::Vec3 pos, float playTime, float fadeIn,
                             float fadeOut) {
    if (!Inst()) return;
    // With every player busy the sound is logged and dropped; one already playing is not cut short
    // to make room.
    SoundPlay* p = GetSoundPlay();
    if (!p) {
        engine::Log::Error(kLimitLog + name);
        return;
    }
    p->Play(GetSound(name), pos, playTime, fadeIn, fadeOut);
}

// Plays on the caller's own source, outside the pool. StopAllAndPauseMusic does not reach it, and
// it keeps this volume when the sound volume changes later.
void SoundManager::PlaySound(engine::AudioSource* audio) {
    if (!Inst() || !audio) return;
    audio->volume = soundVolume();
    audio->Stop();
    audio->Play();
}

void SoundManager::PlaySound(const Clip& clip, engine::Vec3 pos, float playTime) {
    if (!Inst()) return;
    SoundPlay* p = GetSoundPlay();
    if (!p) {
        engine::Log::Error(kLimitLog);
        return;
    }
    p->Play(clip, pos, playTime, 0.0f, 0.0f);
}

void SoundManager::PlaySoundAndSetVol(const std::string& name, engine::Vec3 pos, float playTime, float vol) {
    if (!Inst()) return;
    SoundPlay* p = GetSoundPlay();
    if (!p) return;
    p->Play(GetSound(name), pos, playTime, 0.0f, 0.0f);
    // Set after Play so that this volume is the last one applied. It holds for this player until
    // the sound volume next changes, since that setter writes to all players in use.
    p->SetVolume(vol);
}

void SoundManager::ForcePlaySound(const std::string& name, float vol) {
    if (!Inst()) return;
    SoundPlay* p = GetSoundPlay();
    if (!p) {
        engine::Log::Error(kLimitLog + name);
        return;
    }
    p->ForcePlay(GetSound(name), vol);
}

void SoundManager::PlayRangeSound(const std::string& name, engine::Vec3 pos) {
    if (!Inst()) return;
    SoundPlay* p = GetSoundPlay();
    if (!p) {
        engine::Log::Error(kLimitLog + name);
        return;
    }
    // An unknown or empty group yields a null clip, which is passed to the player just as an
    // unknown sound name is.
    p->Play(GetRange(name), pos, 0.0f, 0.0f, 0.0f);
}

// Silences everything else for one sound and resumes the music when that sound finishes. The
// resuming is tied to the player's finish event, so it also happens when the sound is stopped
// early and handed back.
void SoundManager::PlayAndWaitOther(const std::string& name, engine::Vec3 pos) {
    SoundManager* m = Inst();
    if (!m) return;
    SoundPlay* p = GetSoundPlay();
    if (!p) {
        engine::Log::Error(kLimitLog + name);
        return;
    }
    StopAllAndPauseMusic();
    p->Play(GetSound(name), pos, 0.0f, 0.0f, 0.0f);
    // Only the latest exclusive sound brings the music back.
    if (m->waitForPlay) m->waitForPlay->eventFinish.Clear();
    // Cleared before the check below, so the early return does not leave the previous player
    // recorded as the one awaited.
    m->waitForPlay = engine::Ref<SoundPlay>();
    if (std::find(m->existingAudios.begin(), m->existingAudios.end(), engine::Ref<SoundPlay>(p)) ==
        m->existingAudios.end()) {
        // Nothing to wait for (no such clip): the music must not stay paused.
        m->ContinueCurMusic();
        return;
    }
    // The callback holds a reference that can be tested rather than a bare pointer, so a finish
    // that comes after the manager has gone does nothing.
    engine::Ref<SoundManager> self(m);
    p->eventFinish += [self] {
        if (self) self->ContinueCurMusic();
    };
    m->waitForPlay = engine::Ref<SoundPlay>(p);
}

void SoundManager::ContinueCurMusic() {
    ContinueMusic();
}

void SoundManager::StopSound(const std::string& name) {
    SoundManager* m = Inst();
    if (!m) return;
    // Stops one player only; other players with the same clip go on.
    if (SoundPlay* p = FindInUse(*m, name)) p->Stop();
}

void SoundManager::SetSoundWaitFadeOutTime(const std::string& name, float time) {
    SoundManager* m = Inst();
    if (!m) return;
    if (SoundPlay* p = FindInUse(*m, name)) p->SetWaitFadeOutTime(time);
}

void SoundManager::StopAllAndPauseMusic() {
    SoundManager* m = Inst();
    if (!m) return;
    // Stopping a player takes it off the list: walk a copy.
    const std::vector<engine::Ref<SoundPlay>> inUse = m->existingAudios;
    for (const auto& p : inUse)
        if (p) p->Stop();
    // Paused after the players are stopped, because stopping an exclusive sound can raise its
    // finish event, which starts the music again.
    PauseMusic();
}

// ---- music ----

void SoundManager::PlayMusic(const std::string& name, bool isLoop) {
    SoundManager* m = Inst();
    if (!m) return;
    Clip clip = GetMusic(name);
    // Checked before the source is touched, so an unknown name leaves the current track playing.
    if (!clip) {
        engine::Log::Error("music is null  " + name);
        return;
    }
    if (!m->music) return;
    m->music->clip = clip;
    m->music->loop = isLoop;
    m->music->Play();
    // The source takes the music volume at each start, which also covers a volume loaded in Awake
    // without the setter.
    m->music->volume = m->mMusicVolume;
    m->music->ApplyVolume();
    m->music->gameObject().name("Music(" + clip->name + ")");
}

void SoundManager::PauseMusic() {
    SoundManager* m = Inst();
    if (m && m->music) m->music->Pause();
}

void SoundManager::ContinueMusic() {
    SoundManager* m = Inst();
    // Music that is already playing is left alone, so calling this twice does not restart the
    // track.
    if (!m || !m->music || m->music->isPlaying()) return;
    // Pick up where a pause left off; a stopped track starts again.
    m->music->UnPause();
    if (!m->music->isPlaying()) m->music->Play();
}

void SoundManager::StopMusic() {
    SoundManager* m = Inst();
    if (m && m->music) m->music->Stop();
}

// ---- volume helpers ----

void SoundManager::SetVolumeToCurList(float vol) {
    SoundManager* m = Inst();
    if (!m) return;
    // Capped by the sound volume: at 0.6 a request for 0.9 gives 0.6 and a negative one gives 0.
    // The stored sound volume is unchanged, so no event is raised and the level is not saved.
    const float v = std::min(std::max(vol, 0.0f), m->mSoundVolume);
    for (const auto& p : State().curList)
        if (p) p->SetVolume(v);
}

// The volume setters do not write to the preferences, so a change is lost at the next load unless
// one of these is called.
void SoundManager::SaveVolume() {
    SaveMusicVolume();
    SaveSoundVolume();
}

void SoundManager::SaveMusicVolume() {
    if (SoundManager* m = Inst()) engine::Preferences::SetFloat(kMusicVolumeKey, m->mMusicVolume);
}

void SoundManager::SaveSoundVolume() {
    if (SoundManager* m = Inst()) engine::Preferences::SetFloat(kSoundVolumeKey, m->mSoundVolume);
}

// ---- lookups ----

SoundManager::Clip SoundManager::GetSound(const std::string& name) {
    SoundManager* m = Inst();
    return m ? FindClip(m->sounds, name) : nullptr;
}

SoundManager::Clip SoundManager::GetMusic(const std::string& name) {
    SoundManager* m = Inst();
    return m ? FindClip(m->musics, name) : nullptr;
}

SoundManager::Clip SoundManager::GetRange(const std::string& name) {
    SoundManager* m = Inst();
    if (!m) return nullptr;
    for (const RandomSound& group : m->rangeSounds) {
        if (group.name != name) continue;
        // Returned before drawing, since an empty group has no valid index. With three sounds the
        // draw is made from 0 up to but not including 3.
        if (group.sounds.empty()) return nullptr;
        return group
            .sounds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(group.sounds.size())))];
    }
    return nullptr;
}

// ---- player pool ----

SoundPlay* SoundManager::GetSoundPlay() {
    SoundManager* m = Inst();
    if (!m) return nullptr;
    // Players destroyed elsewhere leave empty references; dropping them first ensures that the
    // front entry is a live player.
    std::erase_if(m->gcAudios, [](const engine::Ref<SoundPlay>& p) { return !p; });
    if (m->gcAudios.empty()) {
        engine::Log::Info(kLimitLog);
        return nullptr;
    }
    // Copied before the erase, which would invalidate a reference into the list. Players leave at
    // the front and return at the back, so the one idle longest is used next.
    engine::Ref<SoundPlay> p = m->gcAudios.front();
    m->gcAudios.erase(m->gcAudios.begin());
    m->existingAudios.push_back(p);
    State().curList.push_back(p);
    return p.get();
}

// The way back from GetSoundPlay. A player not listed as in use is not added again, so a repeated
// call cannot put it in the pool twice, though the steps after that still run.
void SoundManager::AddToGC(SoundPlay* p) {
    SoundManager* m = Inst();
    if (!m || !p) return;
    const engine::Ref<SoundPlay> ref(p);
    auto it = std::find(m->existingAudios.begin(), m->existingAudios.end(), ref);
    if (it != m->existingAudios.end()) {
        m->existingAudios.erase(it);
        m->gcAudios.push_back(ref);
        // A player that went idle without playing keeps its name rather than growing "gc_gc_...".
        const std::string& name = p->gameObject().name();
        if (name.rfind("gc_", 0) != 0) p->gameObject().name("gc_" + name);
    }
    // Compared by reference, so all entries for this player go, and later calls of
    // SetVolumeToCurList pass it by.
    std::erase(State().curList, ref);
    // Taken out before raising: a listener may start a new sound on this very player.
    engine::Event<> finish = std::exchange(p->eventFinish, engine::Event<>{});
    // Runs when the player is already back in the pool. Each listener hears one finish only,
    // because the exchange left the player with an empty event for its next use.
    finish.Raise();
}

}  // namespace QxTool
