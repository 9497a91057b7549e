#pragma once

#include "platform/GameObject.h"
#include "platform/Math.h"

// The hint's button ("BtnHint", in a holder named "Hint") on a panel's card, centred `at` on it.
void BuildHintButton(engine::GameObject& card, engine::Vec2 at);
// The hint's panel under `panels`: "HintPanel", the screen while a level's route plays. Its content shows
// only in the route's scene.
void BuildHintPanel(engine::GameObject& panels);
