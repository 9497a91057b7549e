#pragma once

namespace engine {
class GameObject;
}
namespace QxTool {
class SoundManager;
}

// Fills the manager with the game's sounds, its "strike_brick" group and its music tracks, and registers
// every clip with the engine's audio service. The sounds are synthesised once per run and shared after.
void BuildGameSounds(QxTool::SoundManager& manager);

// Adds a child "SoundManager" under `parent` with a manager holding the game's sounds.
void BuildSoundManager(engine::GameObject& parent);
