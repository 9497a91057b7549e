#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct AudioClip;
}

// The game's sounds, each made fresh by the synthesiser (the same samples on every call).
namespace synth {

using ClipPtr = std::shared_ptr<const engine::AudioClip>;
// Makes one sound.
using Recipe = std::function<ClipPtr()>;

// Effects played by name: "dead", "brick_broke", "coin", ...
std::vector<Recipe> SoundEffectRecipes();
// The alternatives of the group "strike_brick".
std::vector<Recipe> StrikeSoundRecipes();
// One call per playable character, named "char_" + the character's name.
std::vector<Recipe> CharacterSoundRecipes();
// Looping tracks: "menu", "play_1", "play_2", "play_3".
std::vector<Recipe> MusicTrackRecipes();

// Every sound of a list, made now.
std::vector<ClipPtr> Make(const std::vector<Recipe>& recipes);
inline std::vector<ClipPtr> MakeSoundEffects() {
    return Make(SoundEffectRecipes());
}
inline std::vector<ClipPtr> MakeStrikeSounds() {
    return Make(StrikeSoundRecipes());
}
inline std::vector<ClipPtr> MakeCharacterSounds() {
    return Make(CharacterSoundRecipes());
}
inline std::vector<ClipPtr> MakeMusicTracks() {
    return Make(MusicTrackRecipes());
}

// The characters' names, in the order of the character table.
const std::vector<std::string>& CharacterNames();

}  // namespace synth
