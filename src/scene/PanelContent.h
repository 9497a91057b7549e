#pragma once

#include "platform/GameObject.h"

// The result panels under `panels`, each a full-screen panel whose content (a veil and a card) shows only in
// its flow state: "PausePanel", "FailedPanel" and "SuccessPanel".
void BuildPausePanel(engine::GameObject& panels);
void BuildFailedPanel(engine::GameObject& panels);
void BuildSuccessPanel(engine::GameObject& panels);
