#pragma once

namespace engine {
class GameObject;
}
namespace QxTool {
class SoundManager;
}

// Starts making the game's sounds before the scene asks for them. A run that plays them has them made on a
// thread of their own, while the window opens; a run that plays none (headless) gets clips with their names
// and lengths and no samples, made at once. Without this call they are made in full when first asked for.
void PrepareGameSounds(bool played);

// Fills the manager with the game's sounds, its "strike_brick" group and its music tracks, and registers
// every clip with the engine's audio service. The sounds are synthesised once per run and shared after.
void BuildGameSounds(QxTool::SoundManager& manager);

// Adds a child "SoundManager" under `parent` with a manager holding the game's sounds.
void BuildSoundManager(engine::GameObject& parent);
