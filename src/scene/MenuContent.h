#pragma once

#include "platform/GameObject.h"

// The dialog layer under `canvas`: the dialog controller with its veil and close button, and the quit
// dialog; returns the quit dialog's window.
engine::GameObject* BuildDialogs(engine::GameObject& canvas);
// The tip view under `canvas`, with its tip controller.
void BuildTip(engine::GameObject& canvas);
