// Runs of the game binary given files and folders meant to break it: each is refused with exit 2 and a clear
// line, or played without losing anything.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/GameRun.h"
#include "platform/Assets.h"
#include "platform/Preferences.h"
#include "support/TestWorld.h"

using testing_support::FilesWith;
using testing_support::Fixture;
using testing_support::GameRun;
using testing_support::RunSnakegame;
using testing_support::TempDir;
namespace fs = std::filesystem;

namespace {
// A member nested `depth` deep, placed first in an object that then holds `rest`.
std::string DeepFirst(int depth, const std::string& rest) {
    // The result is valid JSON at any depth, so depth alone can be the reason for a refusal:
    // DeepFirst(2, "\"a\": 1") gives {"deep": [[]], "a": 1}. `rest` must be one or more whole
    // members without outer braces, as the comma before it is fixed.
    return "{\"deep\": " + std::string(depth, '[') + std::string(depth, ']') + ", " + rest + "}";
}

std::string Read(const fs::path& file) {
    // A file that cannot be read gives an empty text, so a check on its content fails with a
    // message instead of throwing.
    return engine::ReadFileText(file).value_or("");
}
}  // namespace

TEST(HostileRunsTest, AFileNestedAMillionDeepIsRefusedByEveryReaderOfTheCommandLine) {
    TempDir dir;
    // A million brackets each way make about 2 MB of text, well under the 16 MB limit on file
    // size, so it is the nesting check that has to refuse the file and not the size check.
    const std::string deep = DeepFirst(1000000, R"("intParmAssets": [])");
    dir.Write("deep.json", deep);
    const std::string file = (dir / "deep.json").string();
    for (const char* flag : {"--params", "--level-file", "--ads"}) {
        SCOPED_TRACE(flag);
        TempDir data;
        GameRun r =
            RunSnakegame({"--headless", "--frames", "5", "--data-dir", data.path().string(), flag, file});
        EXPECT_EQ(r.exitCode, 2) << r.err;
        EXPECT_NE(r.err.find(std::string("snakegame: ") + flag + ": "), std::string::npos) << r.err;
        EXPECT_NE(r.err.find(file + ": the text nests deeper than 64 levels"), std::string::npos) << r.err;
    }
}

TEST(HostileRunsTest, AProfileNestedTooDeepIsMovedAsideAndTheGameStartsFresh) {
    struct Case {
        const char* what;
        std::string prefs;
        const char* says;
    };
    // The record is stored as a string inside the preferences, so the file around it is only a few
    // levels deep and parses well. The nesting is met when the string itself is parsed. Its 9000
    // coins must not reach the game, which is why the report below has to show 0.
    const std::string record = DeepFirst(100000, R"("Coin": "9000")");
    const Case cases[] = {
        {"the file", DeepFirst(1000000, R"("ints": {"Language": 1})"),
         "is unreadable (nests deeper than 64 levels)"},
        {"the stored record", nlohmann::json({{"strings", {{"PlayerData", record}}}}).dump(),
         "PlayerData: the stored record nests deeper than 64 levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir data;
        data.Write(engine::Preferences::kFileName, c.prefs);
        GameRun r =
            RunSnakegame({"--headless", "--frames", "5", "--report", "--data-dir", data.path().string()});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        EXPECT_EQ(r.report["coins"], 0);
        // Nothing is lost: the file, or the record, is kept as it was.
        const auto aside = FilesWith(data.path(), ".corrupt-");
        // The two cases keep the old data in different places: an unreadable file is set aside
        // whole under a ".corrupt-" name, while a damaged record stays in the preferences file
        // under the key "PlayerData.damaged".
        if (std::string(c.what) == "the file") {
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(Read(aside[0]), c.prefs);
        } else {
            auto kept = nlohmann::json::parse(Read(data / engine::Preferences::kFileName));
            EXPECT_EQ(kept["strings"]["PlayerData.damaged"], record);
        }
    }
}

TEST(HostileRunsTest, AParameterFileMustGiveEveryParameter) {
    TempDir dir;
    dir.Write("empty.json", "{}");
    dir.Write("floats_only.json", R"({"floatParmAssets": [{"name": "f", "listParms": []}]})");
    for (const char* name : {"empty.json", "floats_only.json"}) {
        SCOPED_TRACE(name);
        TempDir data;
        GameRun r = RunSnakegame({"--headless", "--frames", "5", "--report", "--data-dir",
                                  data.path().string(), "--params", (dir / name).string()});
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("snakegame: --params: parameters " + (dir / name).string() +
                             ": the parameter \"framePerSecond\" is missing"),
                  std::string::npos)
            << r.err;
        EXPECT_TRUE(r.report.is_null()) << "no game of -1 values: " << r.out;
    }
}

TEST(HostileRunsTest, AnEmptyFolderOrFileNameIsRefused) {
    TempDir home;
    for (const char* flag : {"--data-dir", "--assets", "--level-file", "--params", "--ads", "--screenshot"}) {
        SCOPED_TRACE(flag);
        // The second argument goes in front of the shell command. It points HOME at an empty
        // folder and clears XDG_DATA_HOME, so a game that took the empty name as "use the default
        // folder" would leave its files in `home`, where the last check finds them.
        GameRun r = RunSnakegame({"--headless", "--frames", "5", flag, ""},
                                 "HOME='" + home.path().string() + "' XDG_DATA_HOME= ");
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(std::string("snakegame: ") + flag + " needs a"), std::string::npos) << r.err;
        EXPECT_TRUE(fs::is_empty(home.path())) << "nothing is written to the player's own folder";
    }
}

TEST(HostileRunsTest, AFileThatIsNoRegularFileOrTooLargeIsRefusedAtOnce) {
    TempDir dir;
    // One byte over the limit, the smallest size that must be refused.
    dir.Write("huge.json", std::string(engine::kMaxFileBytes + 1, ' '));
    struct Case {
        std::string file;
        const char* says;
    };
    // /dev/zero has no end, so the kind of file must be checked before reading: a reader that
    // first looked for the end of the data would never reach a size or syntax check.
    const Case cases[] = {
        {"/dev/zero", "is not a regular file"},
        {dir.path().string(), "is not a regular file"},
        {(dir / "huge.json").string(), "is larger than 16 MB"},
    };
    for (const Case& c : cases)
        for (const char* flag : {"--level-file", "--params", "--ads"}) {
            SCOPED_TRACE(c.file + " " + flag);
            TempDir data;
            GameRun r = RunSnakegame(
                {"--headless", "--frames", "5", "--data-dir", data.path().string(), flag, c.file});
            EXPECT_EQ(r.exitCode, 2);
            EXPECT_NE(r.err.find(c.file), std::string::npos) << r.err;
            EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        }
}

TEST(HostileRunsTest, AdSettingsFromAPipeAreReadOnceAndUsed) {
    TempDir dir;
    const fs::path pipe = dir / "ads";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string settings = Read(fs::path(SNAKE_SOURCE_ASSETS_DIR) / "Config/Ads.json");
    int opened = 0;
    // The one writer, as a shell's process substitution gives: it writes the settings once and closes.
    std::thread writer([&] {
        // The deadline ends the thread even if no reader ever comes, so the join below cannot hang
        // the test run.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (std::chrono::steady_clock::now() < until) {
            // Without O_NONBLOCK this open would block until a reader came and the deadline would
            // not be looked at. With it, opening a pipe that has no reader fails at once and the
            // loop tries again.
            const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd < 0) {  // no reader yet
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                continue;
            }
            ++opened;
            // Back to blocking mode for the write: settings larger than the pipe's buffer would
            // otherwise be written only in part, and the size check would fail.
            const int flags = ::fcntl(fd, F_GETFL);
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
            EXPECT_EQ(::write(fd, settings.data(), settings.size()), static_cast<ssize_t>(settings.size()));
            ::close(fd);
            return;
        }
    });
    TempDir data;
    // A game that read the pipe twice would wait for a second writer: it is given a minute.
    GameRun r = RunSnakegame(
        {"--headless", "--frames", "30", "--data-dir", data.path().string(), "--ads", pipe.string()},
        "timeout 60 ");
    // A game that did not open the pipe leaves the writer waiting: open it once to let it go.
    if (opened == 0) ::close(::open(pipe.c_str(), O_RDONLY | O_NONBLOCK));
    writer.join();
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The exit code alone would not show that the settings were used, as a game can also run on
    // without ads; the missing message shows it.
    EXPECT_EQ(r.err.find("without ads"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("error"), std::string::npos) << r.err;
}

TEST(HostileRunsTest, ASaveCutShortByTheFileSizeLimitIsAFailedSaveNotACrash) {
    TempDir data;
    // A profile larger than the limit below, which leaves room for the run's output.
    const std::string profile = R"({"strings": {"notes": ")" + std::string(20000, 'x') + R"("}})";
    data.Write(engine::Preferences::kFileName, profile);
    // The shell counts this limit in blocks of 512 or 1024 bytes, so 8 blocks are 4 or 8 KB. The
    // profile has over 20,000 characters, so writing it again must hit the limit.
    GameRun r = RunSnakegame({"--headless", "--level-file", Fixture("levels/round_the_board.json"),
                              "--params", Fixture("params/no_random_spawns.json"), "--input", "1:SWIPE_R",
                              "--frames", "120", "--report", "--data-dir", data.path().string()},
                             "ulimit -f 8; ");
    // The level is still played to its end and reported; only the save fails, and that alone turns
    // the exit code into 1.
    EXPECT_EQ(r.report["state"], "Success") << r.out << r.err;
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("could not be saved in " + data.path().string()), std::string::npos) << r.err;
    // Passing the limit raises SIGXFSZ, which by default kills the process. The error text can
    // only appear if the game outlives the signal and sees the write itself fail.
    EXPECT_NE(r.err.find("File too large"), std::string::npos) << r.err;
    EXPECT_EQ(Read(data / engine::Preferences::kFileName), profile) << "the old file stays as it was";
    EXPECT_TRUE(FilesWith(data.path(), ".tmp-").empty());
}

namespace {
// Frames enough for a run that lasts until it is stopped: a headless game at rest runs millions a second.
constexpr const char* kLongRun = "2000000000";

// A game started in the background on `data`; stopped at the end of the scope.
class BackgroundGame {
  public:
    // The output file lies beside the data folder, not in it, so the folder holds only what the
    // test and the game put there.
    BackgroundGame(const TempDir& data, std::vector<std::string> args) : mOut(data.path().parent_path()) {
        args.insert(args.begin(), SNAKEGAME_BINARY);
        mPid = ::fork();
        // The child sends both output streams to the one file and becomes the game. If execv
        // fails, _exit ends it with 127 without running the test program's exit handlers in the
        // copy.
        if (mPid == 0) {
            const int out = ::open((mOut / (data.path().filename().string() + ".err")).c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(out, 1);
            ::dup2(out, 2);
            // execv wants a null-terminated array of writable pointers. They point into the
            // strings of `args`, which must not change from here on.
            std::vector<char*> argv;
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        mErrFile = mOut / (data.path().filename().string() + ".err");
    }
    ~BackgroundGame() {
        // Once Stop has run, mPid is -1, and kill with -1 would signal every process the user may
        // signal.
        if (mPid > 0) {
            ::kill(mPid, SIGKILL);
            ::waitpid(mPid, nullptr, 0);
        }
        // With an error code, remove does not throw out of the destructor when the file is
        // missing.
        std::error_code ec;
        fs::remove(mErrFile, ec);
    }
    // Sends `signal` and waits for the game to end; its wait status.
    int Stop(int signal) {
        ::kill(mPid, signal);
        int status = 0;
        ::waitpid(mPid, &status, 0);
        // The process is reaped and its id may be given to another one, so the destructor must not
        // use it again.
        mPid = -1;
        return status;
    }
    std::string err() const { return Read(mErrFile); }

  private:
    fs::path mOut;
    fs::path mErrFile;
    pid_t mPid = -1;
};

// True once some process holds the lock of the data folder.
bool Locked(const fs::path& data) {
    // Opened without O_CREAT: until the game has made the lock file, the folder counts as not
    // locked.
    const int fd = ::open((data / engine::Preferences::kLockFileName).c_str(), O_RDONLY);
    if (fd < 0) return false;
    // LOCK_NB makes the attempt return at once; it fails while the game holds the lock through its
    // own open file.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    if (!held) ::flock(fd, LOCK_UN);
    ::close(fd);
    return held;
}
}  // namespace

TEST(HostileRunsTest, ASecondGameOnTheSameFolderSaysItIsInUseAndLeavesTheProfileAlone) {
    TempDir data;
    data.Write(engine::Preferences::kFileName, R"({"strings": {"PlayerData": "{\"Coin\":\"35\"}"}})");
    BackgroundGame first(
        data, {"--headless", "--frames", kLongRun, "--level", "3", "--data-dir", data.path().string()});
    // Waits up to 30 seconds (3000 times 10 ms) for the first game to own the folder; started
    // earlier, the second game might take the lock itself.
    for (int i = 0; i < 3000 && !Locked(data.path()); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(Locked(data.path())) << first.err();
    const std::string before = Read(data / engine::Preferences::kFileName);

    // The taps would add coins, so a second game that got in would have a changed profile to save.
    GameRun second =
        RunSnakegame({"--headless", "--frames", "60", "--report", "--data-dir", data.path().string(),
                      "--debug", "--input", "2:TAP:GM_Toggle 4:TAP:GM_Coin100"});
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_NE(
        second.err.find("snakegame: the profile in " + data.path().string() + " is in use by another game"),
        std::string::npos)
        << second.err;
    EXPECT_TRUE(second.report.is_null()) << "the second game stays out: " << second.out;
    EXPECT_EQ(Read(data / engine::Preferences::kFileName), before);

    // The first game, ended as a system ends it, saves as it goes.
    const int status = first.Stop(SIGTERM);
    // True only if the game caught the signal and exited by itself; a process killed by SIGTERM
    // has no exit status. The expected status is 128 + 15 = 143.
    EXPECT_TRUE(WIFEXITED(status)) << first.err();
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM) << first.err();
    auto saved = nlohmann::json::parse(Read(data / engine::Preferences::kFileName), nullptr, false);
    ASSERT_TRUE(saved.is_object() && saved["strings"]["PlayerData"].is_string()) << saved;
    // PlayerData is JSON text inside a JSON string, so it needs a second parse.
    const auto profile = nlohmann::json::parse(saved["strings"]["PlayerData"].get<std::string>());
    EXPECT_EQ(profile.value("Coin", ""), "35");
    EXPECT_EQ(profile.value("CurLevelName", ""), "3") << "the level it was playing, saved as it stopped";
}

TEST(HostileRunsTest, AHeadlessRunStoppedByASignalSavesAndSaysSo) {
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        TempDir data;
        BackgroundGame game(
            data, {"--headless", "--frames", kLongRun, "--level", "2", "--data-dir", data.path().string()});
        // The lock shows that the game has started and taken its folder, so the signal meets a
        // running game.
        for (int i = 0; i < 3000 && !Locked(data.path()); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        const int status = game.Stop(signal);
        ASSERT_TRUE(WIFEXITED(status)) << game.err();
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        EXPECT_NE(game.err().find("snakegame: stopped by a signal"), std::string::npos) << game.err();
        // The raw file is searched, so the pattern carries the backslashes that escape the
        // record's quotes inside the outer string.
        EXPECT_NE(Read(data / engine::Preferences::kFileName).find(R"(\"CurLevelName\":\"2\")"),
                  std::string::npos);
    }
}
