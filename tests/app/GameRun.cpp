/*
 * Runs the snakegame binary as a child process for the script tests and gathers its exit code,
 * output, errors and JSON report. PlayScript only assembles arguments and hands them to
 * RunSnakegame, which goes through the shell and temporary files.
 */
#include "app/GameRun.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace testing_support {

namespace {
// Inside single quotes the shell expands nothing; a quote in the text closes them, adds an escaped
// quote and reopens them, so it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s)
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

// A file that cannot be opened gives an empty string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

GameRun RunSnakegame(const std::vector<std::string>& args, const std::string& shell) {
    TempDir io;
    std::string command = shell + Quote(SNAKEGAME_BINARY);
    for (const auto& a : args)
        command += " " + Quote(a);
    command += " >" + Quote((io / "out").string()) + " 2>" + Quote((io / "err").string()) + " </dev/null";
    GameRun run;
    int status = std::system(command.c_str());
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(io / "out");
    run.err = ReadAll(io / "err");
    std::string last;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) last = line;
    // With exceptions off, bad or empty text yields a discarded value, turned into null below.
    run.report = nlohmann::json::parse(last, nullptr, false);
    if (run.report.is_discarded()) run.report = nullptr;
    return run;
}

GameRun PlayScript(const std::string& levelFile, const std::string& script, int frames,
                   const TempDir& dataDir, uint64_t seed, const std::vector<std::string>& extra) {
    std::vector<std::string> args = {"--headless", "--level-file",       levelFile,
                                     "--seed",     std::to_string(seed), "--input",
                                     script,       "--frames",           std::to_string(frames),
                                     "--report",   "--data-dir",         dataDir.path().string()};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunSnakegame(args);
}

std::string Fixture(const std::string& relative) {
    return std::string(SNAKE_TEST_FIXTURES) + "/" + relative;
}

}  // namespace testing_support
