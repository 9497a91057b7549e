/*
 * Checks how asset paths are screened, resolved against the root folder and redirected to another
 * file. The root and the overrides are set through static calls on Assets, so no test holds an
 * asset object of its own.
 */
#include <gtest/gtest.h>

#include "platform/Assets.h"
#include "support/TestWorld.h"

using engine::Assets;

class AssetsTest : public testing_support::TestWorld {};

TEST_F(AssetsTest, OnlyRelativePathsInsideTheFolderAreAccepted) {
    struct Case {
        const char* path;
        bool safe;
    };
    // A backslash separates folders just as a slash does, and ".." is refused only as a whole
    // segment: "..hidden/ok" passes because its first folder merely begins with two dots.
    const Case cases[] = {
        {"Levels/heart", true},       {"Config/Char Config", true}, {"a/b.c/d", true},
        {"/etc/passwd", false},       {"../secret", false},         {"Levels/../../x", false},
        {"Levels\\..\\x", false},     {"", false},                  {"C:/x", false},
        {"\\\\server\\share", false}, {"Levels/..", false},         {"..hidden/ok", true},
    };
    for (const auto& c : cases) EXPECT_EQ(Assets::IsSafePath(c.path), c.safe) << c.path;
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
    // The key is the asset path without extension, while the replacement is a full file path with
    // one.
    Assets::Override("GlobalParms/GlobalParms", dir / "mine.json");
    EXPECT_EQ(Assets::LoadText("GlobalParms/GlobalParms").value_or("?"), "[1]");
}
