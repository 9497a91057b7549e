#pragma once

namespace engine {
class Scene;
}

inline constexpr const char* kGameSceneName = "Game";

// Builds the game scene: every manager, template, panel and wiring, in code.
void BuildGameScene(engine::Scene& scene);
// Registers the builder under kGameSceneName (once).
void RegisterGameScene();
// Registers and builds the game scene, then runs every Start that waits, so a level can begin before frame 1.
engine::Scene& StartGameScene();
