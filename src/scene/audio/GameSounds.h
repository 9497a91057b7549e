#pragma once

namespace engine {
class GameObject;
}
namespace QxTool {
class SoundManager;
}

// Chooses how the game's sounds are made, before the scene asks for them: with their names and lengths only
// (a fraction of a millisecond), and, when `played` (a sound device is open), each made whole when the device
// first plays it, so that a sound never played costs nothing. Without this call they are all made whole when
// first asked for.
void PrepareGameSounds(bool played);

// Fills the manager with the game's sounds, its "strike_brick" group and its music tracks, and registers
// every clip with the engine's audio service. The sounds are synthesised once per run and shared after.
void BuildGameSounds(QxTool::SoundManager& manager);

// Adds a child "SoundManager" under `parent` with a manager holding the game's sounds.
void BuildSoundManager(engine::GameObject& parent);
