#pragma once

#include "platform/GameObject.h"

// Canvas units that the HUD takes from the top of the screen, and the on-screen direction buttons from the
// bottom while they show; the board keeps clear of both.
inline constexpr float kHudTopBar = 112.0f;
inline constexpr float kHudPadHeight = 340.0f;

// The HUD panel "GamePlayPanel" under `panels`: the top bar and the on-screen direction buttons.
engine::GameObject* BuildHud(engine::GameObject& panels);
