#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "platform/Assets.h"
#include "platform/PreferenceStorage.h"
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

namespace {
// A storage in memory, standing in for the browser's: what was written, what was moved aside, and whether
// writing works.
class MemoryStorage : public engine::PreferenceStorage {
  public:
    std::optional<std::string> Read(std::string& error) override {
        error = readError;
        return readError.empty() ? text : std::nullopt;
    }
    bool Write(const std::string& value, std::string& error) override {
        ++writes;
        if (!writable) {
            error = "the storage is full";
            return false;
        }
        text = value;
        return true;
    }
    std::string MoveAside() override {
        if (!text) return {};
        aside = *text;
        text.reset();
        return "aside-1";
    }
    std::string where() const override { return "memory"; }

    std::optional<std::string> text;
    std::optional<std::string> aside;
    std::string readError;
    bool writable = true;
    int writes = 0;
};
}  // namespace

TEST_F(PreferencesTest, AnotherStorageGetsTheWholeStoreOnEverySaveAndGivesItBack) {
    auto owned = std::make_unique<MemoryStorage>();
    MemoryStorage* storage = owned.get();
    Preferences::Open(std::move(owned));
    EXPECT_TRUE(Preferences::isOpen());
    EXPECT_TRUE(Preferences::filePath().empty());
    Preferences::SetString("PlayerData", "{\"Coin\":\"35\"}");
    Preferences::SetInt("Language", 1);
    ASSERT_TRUE(Preferences::Save());
    Preferences::SetFloat("Qx_MusicVolume", 0.5f);
    ASSERT_TRUE(Preferences::Save());
    ASSERT_TRUE(storage->text.has_value());
    const std::string saved = *storage->text;

    // A reload reads back all three keys from the last text written.
    auto again = std::make_unique<MemoryStorage>();
    again->text = saved;
    engine::ResetAll();
    Preferences::Open(std::move(again));
    EXPECT_EQ(Preferences::GetString("PlayerData"), "{\"Coin\":\"35\"}");
    EXPECT_EQ(Preferences::GetInt("Language"), 1);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Qx_MusicVolume"), 0.5f);
}

TEST_F(PreferencesTest, AnotherStoragesFaultsAreReportedAndLoseNothing) {
    struct Case {
        const char* what;
        std::optional<std::string> text;
        std::string readError;
        bool keptAside;
    };
    const Case cases[] = {
        {"damaged text", std::string("{\"ints\": {\"Language\": 1"), "", true},
        {"a storage that cannot be read", std::nullopt, "blocked by the browser", false},
    };
    for (const Case& c : cases) {
        engine::ResetAll();
        engine::Log::Clear();
        auto owned = std::make_unique<MemoryStorage>();
        MemoryStorage* storage = owned.get();
        storage->text = c.text;
        storage->readError = c.readError;
        Preferences::Open(std::move(owned));
        EXPECT_FALSE(Preferences::HasKey("Language")) << c.what;
        EXPECT_EQ(Errors("Preferences: memory is unreadable"), 1) << c.what;
        EXPECT_EQ(storage->aside.has_value(), c.keptAside) << c.what;
        if (c.keptAside) {
            EXPECT_EQ(*storage->aside, *c.text) << c.what;
        }
    }

    // A write that fails says so, and what was stored before stays.
    engine::ResetAll();
    engine::Log::Clear();
    auto owned = std::make_unique<MemoryStorage>();
    MemoryStorage* storage = owned.get();
    storage->text = R"({"ints": {"Language": 1}})";
    storage->writable = false;
    Preferences::Open(std::move(owned));
    Preferences::SetInt("Language", 0);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(Errors("the storage is full"), 1);
    EXPECT_EQ(*storage->text, R"({"ints": {"Language": 1}})");
}
