#pragma once

namespace engine {
class GameObject;
}

// The aiming item's crosshairs: the pool "CrossHair" under `parent`, whose copies fly from the taken item to
// their brick through a visual state machine and report the landing; and the crosshair manager beside it.
void BuildCrossHairs(engine::GameObject& parent);
