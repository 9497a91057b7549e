#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/CommandLine.h"

struct LevelInfo;

// Sets up the engine from the options, builds the game scene, runs the frame loop and reports.
// Returns the process exit code: 0 for a finished run, 1 when the profile could not be saved or is in use by
// another game (or a window or screenshot failed), 2 for input it cannot use, 128 + the signal's number for a
// headless run stopped by SIGINT or SIGTERM (its profile saved).
int RunGame(const Options& options, const std::filesystem::path& executableDir, std::ostream& out,
            std::ostream& err);

// The steps of a run, shared by the desktop and the browser.

// The level a run starts with, read and checked before anything starts.
struct RunStart {
    int levelId = 1;
    bool startsLevel = false;
    std::shared_ptr<const LevelInfo> level;
};
// Sets the assets folder and reads a replacement parameter file; 0, or 2 with the reason on `err`.
int LoadContent(const Options& options, const std::filesystem::path& assets, std::ostream& err);
// Seeds the random generator (the clock when no seed is given) and applies a language chosen for the run.
void SetUpRun(const Options& options);
// Reads the level of --level and --level-file once; 0, or 2 with the reason on `err`.
int ReadStartLevel(const Options& options, RunStart& start, std::ostream& err);
// A phone gives the app only moments after it leaves the screen: the profile is saved at once and play
// pauses; the profile is saved again when the app quits.
void WatchLifecycle();
// Builds the game scene, which opens on the start screen, with the screens the options choose, and starts the
// level the run asked for before the first frame. Without `keyboard` (a phone's page) the first level teaches
// the swipe alone.
void StartGame(const Options& options, const RunStart& start, bool keyboard = true);

// The user's data folder for the profile: $XDG_DATA_HOME/snakegame or ~/.local/share/snakegame.
std::filesystem::path DefaultDataDir();
// The device language as a locale text from the environment (LC_ALL, LC_MESSAGES, LANG), or "".
std::string LocaleFromEnvironment();
