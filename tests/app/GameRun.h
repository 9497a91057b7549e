#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/TestWorld.h"

namespace testing_support {

// One run of the snakegame binary with the given arguments (after the program name).
struct GameRun {
    int exitCode = -1;
    std::string out;
    std::string err;
    // The last line of the output read as JSON (null when it is not JSON).
    nlohmann::json report;
};

// `shell` comes before the command in the same shell ("ulimit -f 0;").
GameRun RunSnakegame(const std::vector<std::string>& args, const std::string& shell = "");

// A scripted headless run of a level file with --report, keeping the profile in `dataDir`.
GameRun PlayScript(const std::string& levelFile, const std::string& script, int frames,
                   const TempDir& dataDir, uint64_t seed = 7, const std::vector<std::string>& extra = {});

// A fixture file below tests/fixtures.
std::string Fixture(const std::string& relative);

}  // namespace testing_support
