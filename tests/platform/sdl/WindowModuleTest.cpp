/*
 * Starts the built game as a child process through the shell and judges it by its exit code and
 * error output. One test reads the dynamic loader's trace to see which libraries a run pulls in.
 * The other copies the executable alone into an empty folder, so no module lies beside it. Each
 * run lasts two frames and keeps its data in a temporary folder.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/TestWorld.h"

// The window backend is a module beside the game, loaded only for a window or an offscreen screen.
namespace {

// The exit code stays -1 when the shell did not end by a normal exit.
struct Outcome {
    int exitCode = -1;
    std::string err;
};

// Runs `game` with `args` (a shell word list), with `env` before it.
Outcome RunGame(const std::string& env, const std::string& game, const std::string& args) {
    testing_support::TempDir io;
    // The quotes keep a path with spaces in one piece, while the arguments stay bare so that the
    // shell splits them.
    const std::string command =
        env + " '" + game + "' " + args + " >/dev/null 2>'" + (io / "err").string() + "' </dev/null";
    const int status = std::system(command.c_str());
    std::ifstream in(io / "err");
    // The status is a wait status, not the exit code: on Linux an exit with 1 arrives as 256.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())};
}

TEST(WindowModuleTest, OnlyARunWithAScreenLoadsSdl) {
    testing_support::TempDir data;
    const std::string common = "--frames 2 --data-dir '" + data.path().string() + "'";
    // The loader names every library it loads.
    const Outcome headless = RunGame("LD_DEBUG=libs", SNAKEGAME_BINARY, "--headless " + common);
    EXPECT_EQ(headless.exitCode, 0) << headless.err;
    EXPECT_EQ(headless.err.find("libSDL2"), std::string::npos) << "a headless run loads no SDL";
    const Outcome shot =
        RunGame("LD_DEBUG=libs", SNAKEGAME_BINARY,
                "--headless " + common + " --screenshot '" + (data / "shot.png").string() + "'");
    EXPECT_EQ(shot.exitCode, 0);
    EXPECT_NE(shot.err.find("snakegame-window.so"), std::string::npos) << "a screenshot loads the module";
    EXPECT_NE(shot.err.find("libSDL2"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(data / "shot.png"));
}

TEST(WindowModuleTest, AGameWithoutItsWindowModuleSaysSoAndStillRunsHeadless) {
    testing_support::TempDir dir;
    const std::filesystem::path game = dir / "snakegame";
    std::filesystem::copy_file(SNAKEGAME_BINARY, game);
    const std::string common = "--frames 2 --data-dir '" + (dir / "data").string() + "'";
    const Outcome shot = RunGame(
        "", game.string(), "--headless " + common + " --screenshot '" + (dir / "shot.png").string() + "'");
    EXPECT_EQ(shot.exitCode, 1);
    EXPECT_NE(shot.err.find("cannot load the window backend " + (dir / "snakegame-window.so").string()),
              std::string::npos)
        << shot.err;
    // The same lone copy succeeds without a screenshot, so only the screenshot needs the module.
    EXPECT_EQ(RunGame("", game.string(), "--headless " + common).exitCode, 0);
}

}  // namespace
