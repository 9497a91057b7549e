#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The command line of snakegame: a public interface that tests and tools rely on.
struct Options {
    bool help = false;
    bool headless = false;
    std::optional<int> frames;
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string assetsDir;
    std::string lang;  // "en" or "cn"
    std::optional<int> level;
    std::string levelFile;
    std::string params;
    std::string ads;
    std::string input;
    bool report = false;
    std::string screenshot;
    std::string levelScreen;  // "list" (the default) or "paged"
    bool debug = false;
};

// Parses the arguments after the program name; false with `error` for anything it cannot use.
bool ParseCommandLine(const std::vector<std::string>& args, Options& out, std::string& error);
// The text of --help.
std::string HelpText();
