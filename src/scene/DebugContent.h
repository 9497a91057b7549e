#pragma once

#include "platform/GameObject.h"

// The debug level panel "GM_LevelCtrl" under `canvas` (built only for --debug): a tab at the left edge that
// opens a drawer with a row per level, which starts it directly, and buttons that give 200 coins and win the
// running level with three stars.
engine::GameObject* BuildDebugPanel(engine::GameObject& canvas);
