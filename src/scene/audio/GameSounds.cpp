#include "scene/audio/GameSounds.h"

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

// A sound with its name and length only; with `later`, it is made whole when a device first plays it.
synth::ClipPtr Named(const synth::Recipe& recipe, bool later) {
    synth::ClipPtr named;
    {
        synth::LengthsOnly lengths;
        named = recipe();
    }
    if (!later) return named;
    auto clip = std::make_shared<engine::AudioClip>(*named);
    clip->make = recipe;
    return clip;
}

enum class Samples { Now, WhenPlayed, Never };

SoundBank MakeBank(Samples samples) {
    auto make = [samples](const std::vector<synth::Recipe>& recipes) {
        if (samples == Samples::Now) return synth::Make(recipes);
        std::vector<synth::ClipPtr> out;
        for (const synth::Recipe& recipe : recipes)
            out.push_back(Named(recipe, samples == Samples::WhenPlayed));
        return out;
    };
    SoundBank b;
    b.sounds = make(synth::SoundEffectRecipes());
    for (auto& c : make(synth::CharacterSoundRecipes()))
        b.sounds.push_back(std::move(c));
    b.strikes = make(synth::StrikeSoundRecipes());
    b.musics = make(synth::MusicTrackRecipes());
    return b;
}

// The clips never change and come out the same every time, so one set serves every scene of the run; it is
// content, not game state, and survives the engine's reset.
std::optional<SoundBank>& Bank() {
    static std::optional<SoundBank> bank;
    return bank;
}
}  // namespace

void PrepareGameSounds(bool played) {
    if (!Bank()) Bank() = MakeBank(played ? Samples::WhenPlayed : Samples::Never);
}

void BuildGameSounds(QxTool::SoundManager& manager) {
    if (!Bank()) Bank() = MakeBank(Samples::Now);
    const SoundBank& bank = *Bank();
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
