#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
struct AudioClip;
}

// The game's sounds, each made fresh by the synthesiser (the same samples on every call).
namespace synth {

using ClipPtr = std::shared_ptr<const engine::AudioClip>;

// Effects played by name: "dead", "brick_broke", "coin", ...
std::vector<ClipPtr> MakeSoundEffects();
// The alternatives of the group "strike_brick".
std::vector<ClipPtr> MakeStrikeSounds();
// One call per playable character, named "char_" + the character's name.
std::vector<ClipPtr> MakeCharacterSounds();
// Looping tracks: "menu", "play_1", "play_2", "play_3".
std::vector<ClipPtr> MakeMusicTracks();

// The characters' names, in the order of the character table.
const std::vector<std::string>& CharacterNames();

}  // namespace synth
