#pragma once

#include "platform/GameObject.h"

// The character screen "UISnakeCtrl" under `panels`, hidden until opened: the focused character's detail with
// the buy-or-use button, the row of every character, and the popup that greets a new one.
engine::GameObject* BuildCharacterPanel(engine::GameObject& panels);
