#pragma once

#include "platform/Math.h"

// The power-ups' effects on the board and the snake, each with the strength of the item taken. They act on
// the scene's managers and do nothing when one is missing.
namespace ItemEffects {

// Crosshairs fly from `from` to `value` bricks (more with the character's CrossHairPlus ability).
void CrossHairs(engine::Vec3 from, int value);
// Every brick loses `value` (more with the character's CleaningEffect ability); the bricks shake.
void GlobalCrash(int value);
// Every food, item and coin on the board is collected as if taken; then `value` coins when above 0.
void CollectAll(int value);

}  // namespace ItemEffects
