#pragma once

#include <filesystem>
#include <iosfwd>

#include "app/CommandLine.h"

// Sets up the engine from the options, builds the game scene, runs the frame loop and reports.
// Returns the process exit code: 0 for a finished run, 1 when the profile could not be saved (or a window or
// screenshot failed), 2 for input it cannot use.
int RunGame(const Options& options, const std::filesystem::path& executableDir, std::ostream& out,
            std::ostream& err);

// The user's data folder for the profile: $XDG_DATA_HOME/snakegame or ~/.local/share/snakegame.
std::filesystem::path DefaultDataDir();
// The device language as a locale text from the environment (LC_ALL, LC_MESSAGES, LANG), or "".
std::string LocaleFromEnvironment();
