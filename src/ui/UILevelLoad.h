#pragma once

#include <memory>

struct LevelInfo;

// Reads a level that the player asked for (a tap on a level, the next level), before anything changes: the
// level to hand to the flow, or null when its file is missing or broken. Then the error goes to the log and
// a tip tells the player, and the caller stays where it was.
std::shared_ptr<const LevelInfo> ReadLevelToPlay(int big, int small);
