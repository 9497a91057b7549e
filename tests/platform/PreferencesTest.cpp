#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Assets.h"
#include "platform/Preferences.h"
#include "support/TestWorld.h"

using engine::Preferences;
namespace fs = std::filesystem;

class PreferencesTest : public testing_support::TestWorld {
protected:
    testing_support::TempDir dir;
};

TEST_F(PreferencesTest, ValuesSurviveASaveAndAReopen) {
    Preferences::Open(dir.path());
    Preferences::SetString("PlayerData", "{\"Coin\":\"35\"}\n\"quoted\"");
    Preferences::SetInt("Language", 1);
    Preferences::SetFloat("Qx_MusicVolume", 0.25f);
    ASSERT_TRUE(Preferences::Save());

    engine::ResetAll();
    Preferences::Open(dir.path());
    EXPECT_EQ(Preferences::GetString("PlayerData"), "{\"Coin\":\"35\"}\n\"quoted\"");
    EXPECT_EQ(Preferences::GetInt("Language"), 1);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Qx_MusicVolume"), 0.25f);
    EXPECT_FALSE(Preferences::HasKey("missing"));
    EXPECT_EQ(Preferences::GetInt("missing", 7), 7);
}

TEST_F(PreferencesTest, AKeyHoldsOneValueOfOneType) {
    Preferences::SetInt("k", 3);
    Preferences::SetString("k", "text");
    EXPECT_EQ(Preferences::GetInt("k", -1), -1);
    EXPECT_EQ(Preferences::GetString("k"), "text");
}

TEST_F(PreferencesTest, SavingLeavesNoTemporaryFileBehind) {
    Preferences::Open(dir.path());
    Preferences::SetInt("a", 1);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetInt("a", 2);
    ASSERT_TRUE(Preferences::Save());
    int files = 0;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1);
    EXPECT_TRUE(fs::exists(dir / Preferences::kFileName));
}

TEST_F(PreferencesTest, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    const std::string damaged = "{\"strings\": {\"PlayerData\": \"half writ";
    dir.Write(Preferences::kFileName, damaged);
    Preferences::Open(dir.path());
    EXPECT_FALSE(Preferences::HasKey("PlayerData"));
    EXPECT_EQ(Errors("Preferences: "), 1);

    // The damaged text is still on disk, under a new name next to the store.
    fs::path aside;
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) aside = entry.path();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(engine::ReadFileText(aside).value_or(""), damaged);

    // The next save writes a fresh store and leaves the damaged copy alone.
    Preferences::SetInt("a", 1);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_TRUE(fs::exists(aside));
}

TEST_F(PreferencesTest, WrongTypesInTheFileCountAsUnreadable) {
    dir.Write(Preferences::kFileName, R"({"ints": {"Language": "one"}})");
    Preferences::Open(dir.path());
    EXPECT_FALSE(Preferences::HasKey("Language"));
    EXPECT_EQ(Errors("is unreadable"), 1);
}

TEST_F(PreferencesTest, WithoutAFolderTheStoreLivesInMemory) {
    Preferences::SetInt("a", 1);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(Preferences::GetInt("a"), 1);
}
