#pragma once

#include "platform/GameObject.h"

// The reference size of the panels' canvas: a portrait phone screen. The whole of it always fits the
// screen, so the panels read on narrow and on wide windows alike.
inline constexpr float kUiWidth = 720.0f;
inline constexpr float kUiHeight = 1280.0f;

// The canvas of the panels, dialogs and tips over the board, named "UICanvas", under `root`: the HUD, the
// pause, failed and success panels, the character and upgrade screens, the start screen, the dialog layer,
// the debug panel (when the run asks for it) and the tip view, in drawing order.
engine::GameObject* BuildInterface(engine::GameObject& root);
