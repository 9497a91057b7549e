#include "scene/audio/GameSounds.h"

#include <future>
#include <optional>
#include <vector>

#include "framework/SoundManager.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "scene/audio/SoundRecipes.h"
#include "scene/audio/Synth.h"

namespace {
struct SoundBank {
    std::vector<synth::ClipPtr> sounds;
    std::vector<synth::ClipPtr> strikes;
    std::vector<synth::ClipPtr> musics;
};

SoundBank MakeBank() {
    SoundBank b;
    b.sounds = synth::MakeSoundEffects();
    for (auto& c : synth::MakeCharacterSounds())
        b.sounds.push_back(std::move(c));
    b.strikes = synth::MakeStrikeSounds();
    b.musics = synth::MakeMusicTracks();
    return b;
}

// The clips never change and come out the same every time, so one set serves every scene of the run; it is
// content, not game state, and survives the engine's reset. Only the main thread touches this; the thread
// that makes the set hands it over through the future.
struct BankState {
    std::future<SoundBank> making;
    std::optional<SoundBank> bank;
};

BankState& State() {
    static BankState state;
    return state;
}

const SoundBank& Bank() {
    BankState& s = State();
    if (!s.bank) s.bank = s.making.valid() ? s.making.get() : MakeBank();
    return *s.bank;
}
}  // namespace

void PrepareGameSounds(bool played) {
    BankState& s = State();
    if (s.bank || s.making.valid()) return;
    if (played) {
        s.making = std::async(std::launch::async, MakeBank);
    } else {
        synth::LengthsOnly silent;
        s.bank = MakeBank();
    }
}

void BuildGameSounds(QxTool::SoundManager& manager) {
    const SoundBank& bank = Bank();
    manager.sounds.insert(manager.sounds.end(), bank.sounds.begin(), bank.sounds.end());
    manager.rangeSounds.push_back({"strike_brick", bank.strikes});
    manager.musics.insert(manager.musics.end(), bank.musics.begin(), bank.musics.end());
    for (const auto* list : {&bank.sounds, &bank.strikes, &bank.musics})
        for (const auto& clip : *list)
            engine::Audio::RegisterClip(clip);
}

void BuildSoundManager(engine::GameObject& parent) {
    parent.scene().Create("SoundManager", &parent, [](engine::GameObject& go) {
        BuildGameSounds(*go.AddComponent<QxTool::SoundManager>());
    });
}
