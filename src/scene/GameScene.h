#pragma once

namespace engine {
class Scene;
}

inline constexpr const char* kGameSceneName = "Game";

// How the scene is built for this run: choices of the command line. They are run configuration, so the
// engine's reset point leaves them alone.
struct GameSceneOptions {
    // The paged level selection instead of the part list.
    bool pagedLevelScreen = false;
    // The debug level panel beside the menus.
    bool debugPanel = false;
    // The player has a keyboard (a window): the first level's steering hint shows the keys too. A phone's
    // page shows the swipe alone.
    bool keyboard = true;
};
void SetGameSceneOptions(const GameSceneOptions& options);
const GameSceneOptions& GetGameSceneOptions();

// Builds the game scene: every manager, template, panel and wiring, in code.
void BuildGameScene(engine::Scene& scene);
// Registers the builder under kGameSceneName (once).
void RegisterGameScene();
// Registers and builds the game scene, then runs every Start that waits, so a level can begin before frame 1.
// The scene opens on the start screen.
engine::Scene& StartGameScene();
