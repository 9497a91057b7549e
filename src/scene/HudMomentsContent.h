#pragma once

#include "platform/GameObject.h"

// The HUD's moments over the board: fever's banner, and the first level's steering hint. Neither takes a
// tap.
void BuildFeverBanner(engine::GameObject& hud);
// With `keys`, the hint shows the keys that steer too (a window has a keyboard, a phone's page not).
void BuildSteerHint(engine::GameObject& hud, bool keys);
