#pragma once

#include "platform/GameObject.h"

// The upgrade panel "UIUpgradePanel" under `panels`, hidden until opened: a scrolling column with a row per
// item that can be upgraded.
engine::GameObject* BuildUpgradePanel(engine::GameObject& panels);
