#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// The picture library's stored template and the template registry (both loaded by path).
void RegisterPictureLibrary(engine::Scene& scene);
// The board under `canvas`: map manager, edge, elements and their templates, the item objects and the snake.
engine::GameObject* BuildBoard(engine::GameObject& canvas);
