#pragma once

// Why a level was lost: blocked by a brick that the snake is too short to ram, run into its own body, run
// into the board's edge. None while no level is lost.
enum class E_FailReason : int { None = 0, Brick = 1, Body = 2, Edge = 3 };

// "brick", "body", "edge", or "" for None: the reason's name in reports.
const char* ToString(E_FailReason reason);
// The key of the reason's text in the language table ("failBrick" ...), or "" for None.
const char* LanguageKey(E_FailReason reason);
