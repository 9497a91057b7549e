#pragma once

// The state of play. `Reset` is an announcement only: the current state never holds it.
enum class E_FlowState : int { Play = 0, Pause = 1, Reset = 2, Failed = 3, Success = 4, Menu = 5 };

const char* ToString(E_FlowState state);
