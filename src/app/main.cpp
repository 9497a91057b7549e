/*
 * Parses the command line and hands the options to RunGame, whose return value becomes the exit
 * code; a parse error or a help request ends the program before any engine set-up.
 */
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"

namespace {
std::filesystem::path ExecutableDir(const char* argv0) {
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    // If the link cannot be read, argv[0] is made absolute against the current directory instead.
    if (ec) self = std::filesystem::absolute(argv0, ec);
    return self.parent_path();
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    Options options;
    std::string error;
    if (!ParseCommandLine(args, options, error)) {
        std::cerr << "snakegame: " << error << "\n";
        return 2;
    }
    if (options.help) {
        std::cout << HelpText();
        return 0;
    }
    return RunGame(options, ExecutableDir(argv[0]), std::cout, std::cerr);
}
