/*
 * Exercises file access from the path handed in to the text handed back: which paths are taken,
 * how a path becomes a .json file under the root, how an override points one path elsewhere, and
 * which kinds and sizes of file are read. SetRoot or Override has to come before the LoadText that
 * relies on it. A failed load gives an empty optional plus a reason, and the tests match that
 * reason to tell one refusal from another.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <fstream>
#include <thread>

#include "platform/Assets.h"
#include "support/TestWorld.h"

using engine::Assets;

class AssetsTest : public testing_support::TestWorld {};

TEST_F(AssetsTest, OnlyRelativePathsInsideTheFolderAreAccepted) {
    struct Case {
        const char* path;
        bool safe;
    };
    // Two dots count only as a whole path segment: "Levels/.." is refused although it leads no
    // higher than the folder, while "..hidden/ok" passes.
    const Case cases[] = {
        {"Levels/heart", true},   {"Config/Char Config", true},
        {"a/b.c/d", true},        {"/etc/passwd", false},
        {"../secret", false},     {"Levels/../../x", false},
        {"Levels\\..\\x", false}, {"", false},
        {"C:/x", false},          {"\\\\server\\share", false},
        {"Levels/..", false},     {"..hidden/ok", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Assets::IsSafePath(c.path), c.safe) << c.path;
}

TEST_F(AssetsTest, LoadsJsonByPathWithoutExtensionAndReportsWhatIsMissing) {
    testing_support::TempDir dir;
    dir.Write("Levels/tiny.json", "{}");
    Assets::SetRoot(dir.path());
    EXPECT_EQ(Assets::LoadText("Levels/tiny").value_or("?"), "{}");
    std::string error;
    EXPECT_FALSE(Assets::LoadText("Levels/none", &error));
    EXPECT_NE(error.find("no asset"), std::string::npos);
    EXPECT_FALSE(Assets::LoadText("../Levels/tiny", &error));
    EXPECT_NE(error.find("refused"), std::string::npos);
}

TEST_F(AssetsTest, AnOverrideReplacesOnePath) {
    testing_support::TempDir dir;
    dir.Write("mine.json", "[1]");
    Assets::Override("GlobalParms/GlobalParms", dir / "mine.json");
    EXPECT_EQ(Assets::LoadText("GlobalParms/GlobalParms").value_or("?"), "[1]");
}

TEST_F(AssetsTest, OnlyRegularFilesAndPipesUpToTheSizeLimitAreRead) {
    testing_support::TempDir dir;
    // Without the pipe in place, the ofstream further down would create an ordinary file of that
    // name and the pipe would go untested.
    ASSERT_EQ(::mkfifo((dir / "pipe.json").c_str(), 0600), 0);
    dir.Write("huge.json", std::string(engine::kMaxFileBytes + 1, ' '));
    dir.Write("limit.json", std::string(engine::kMaxFileBytes, ' '));
    struct Case {
        std::string file;
        const char* error;  // "" when it is read
        size_t size;        // of what is read
    };
    const Case cases[] = {
        {"/dev/zero", "is not a regular file", 0},
        {dir.path().string(), "is not a regular file", 0},
        {(dir / "huge.json").string(), "is larger than 16 MB", 0},
        {(dir / "missing.json").string(), "no asset at", 0},
        {(dir / "limit.json").string(), "", engine::kMaxFileBytes},
    };
    for (const Case& c : cases) {
        Assets::Override("Levels/x", c.file);
        std::string error;
        auto text = Assets::LoadText("Levels/x", &error);
        EXPECT_EQ(text.has_value(), !*c.error) << c.file;
        if (!*c.error) {
            EXPECT_EQ(text->size(), c.size) << c.file;
            continue;
        }
        EXPECT_NE(error.find(c.file), std::string::npos) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // A pipe is read once, to its end, as a shell's process substitution hands a file over; no further than
    // the limit (its writer then finds the pipe closed: SIGPIPE is ignored meanwhile).
    struct sigaction quiet {
    }, before{};
    // By default SIGPIPE would end the whole test process when the writer's pipe loses its reader;
    // ignored, the write just fails.
    quiet.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &quiet, &before);
    Assets::Override("Levels/x", dir / "pipe.json");
    for (const size_t size : {size_t{8}, engine::kMaxFileBytes + 1}) {
        const std::string text = size == 8 ? "{\"a\": 1}" : std::string(size, ' ');
        // Opening a pipe blocks until its other end is opened too, so writing needs a thread of
        // its own. The temporary stream closes at the end of the statement, which gives the reader
        // its end of file.
        std::thread writer([&] { std::ofstream(dir / "pipe.json") << text; });
        std::string why;
        auto read = Assets::LoadText("Levels/x", &why);
        writer.join();
        EXPECT_EQ(read.value_or("?") == text, size == 8) << size;
        if (size > 8) {
            EXPECT_NE(why.find("is larger than 16 MB"), std::string::npos) << why;
        }
    }
    ::sigaction(SIGPIPE, &before, nullptr);
    // Where pipes are not taken (the store's own file), one that nothing writes to is not waited for.
    std::string error;
    EXPECT_FALSE(engine::ReadFileText(dir / "pipe.json", &error));
    // The bare reason, without the file's path that LoadText puts into its message.
    EXPECT_EQ(error, "is not a regular file");
}
