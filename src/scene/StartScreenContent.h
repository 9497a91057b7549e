#pragma once

#include "platform/GameObject.h"

// The start screen "UILevelCtrl" under `panels`: the level selection (the part list, or the paged layout
// when `paged`), the player's stars and coins, the sound, music and language switches, and the ways to the
// `characters` and `upgrades` panels. The back key there asks whether to quit, in `quitDialog`.
engine::GameObject* BuildStartScreen(engine::GameObject& panels, engine::GameObject& quitDialog,
                                     engine::GameObject& characters, engine::GameObject& upgrades,
                                     bool paged);
