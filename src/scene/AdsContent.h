#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

// The screen of the house ads: a root of its own, built after the game's, so that it is drawn over all of it.
engine::GameObject* BuildHouseAds(engine::Scene& scene);
