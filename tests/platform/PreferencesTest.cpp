/*
 * Checks the preference store from the outside: values go in through the static Preferences calls,
 * Save turns them into JSON text, and a later Open reads that text back. The store is state of the
 * whole process, so a test that opens it again calls engine::ResetAll first; otherwise it could
 * read values still in memory instead of the stored ones. Damaged input is written by hand before
 * Open, and the tests then look at the log, the copies kept aside and the outcome of the next
 * Save. Folders on disk serve for what depends on the file system, and MemoryStorage for faults
 * that are easier to switch on in memory. Cases that need a second process or a process limit
 * fork, and the child answers through its exit code.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "platform/Assets.h"
#include "platform/PreferenceStorage.h"
#include "platform/Preferences.h"
#include "support/TestWorld.h"

using engine::Preferences;
namespace fs = std::filesystem;

using testing_support::FilesWith;

// GoogleTest builds a new fixture for each test, so files written to dir by one test are not met
// by the next. Loops over cases make a TempDir of their own in each round for the same reason:
// they count the copies kept aside and expect exactly one.
class PreferencesTest : public testing_support::TestWorld {
  protected:
    testing_support::TempDir dir;
};

TEST_F(PreferencesTest, ValuesSurviveASaveAndAReopen) {
    Preferences::Open(dir.path());
    // The value is itself JSON with quotes and a line break, so it comes back intact only if
    // saving escapes it and opening undoes that.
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
    // The second Set replaces the number instead of standing beside it: the integer read gives the
    // caller's default of -1, neither the old 3 nor a conversion of the text.
    EXPECT_EQ(Preferences::GetInt("k", -1), -1);
    EXPECT_EQ(Preferences::GetString("k"), "text");
}

TEST_F(PreferencesTest, SavingLeavesNoTemporaryFileBehind) {
    Preferences::Open(dir.path());
    Preferences::SetInt("a", 1);
    ASSERT_TRUE(Preferences::Save());
    // The first save creates the file and this one has to replace an existing file, so both ways
    // of finishing a save are covered.
    Preferences::SetInt("a", 2);
    ASSERT_TRUE(Preferences::Save());
    int files = 0;
    // The lock file may stay in the folder, so it is left out of the count. The comparison adds 1
    // for any other name and 0 for the lock file.
    for (const auto& entry : fs::directory_iterator(dir.path()))
        files += entry.path().filename() != Preferences::kLockFileName;
    EXPECT_EQ(files, 1);
    EXPECT_TRUE(fs::exists(dir / Preferences::kFileName));
}

TEST_F(PreferencesTest, AnUnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    // The text stops inside a string, so no part of it parses as a whole document and there is no
    // single value to drop.
    const std::string damaged = "{\"strings\": {\"PlayerData\": \"half writ";
    dir.Write(Preferences::kFileName, damaged);
    Preferences::Open(dir.path());
    EXPECT_FALSE(Preferences::HasKey("PlayerData"));
    EXPECT_EQ(Errors("Preferences: "), 1);

    // The damaged text is still on disk, under a new name next to the store.
    fs::path aside;
    // The name given to the damaged file has a varying end, so it is found by the fixed part in
    // its middle.
    for (const auto& entry : fs::directory_iterator(dir.path()))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos) aside = entry.path();
    ASSERT_FALSE(aside.empty());
    EXPECT_EQ(engine::ReadFileText(aside).value_or(""), damaged);

    // The next save writes a fresh store and leaves the damaged copy alone.
    Preferences::SetInt("a", 1);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_TRUE(fs::exists(aside));
}

TEST_F(PreferencesTest, AMistypedValueIsDroppedAloneAndTheRestIsKept) {
    struct Case {
        const char* what;
        std::string text;  // holds "Coin": 35 beside the bad value
        const char* bad;   // the key dropped, "" when the bad value is mended in place
        const char* says;
    };
    // The three oversized numbers are beyond even a double, whose largest value is about 1.8e308,
    // so they already fail as JSON numbers, before any check against int or float. The other cases
    // parse as numbers, texts or null but have the wrong kind for their place, or hold a bad byte.
    const Case cases[] = {
        {"a text where a number belongs", R"({"ints": {"Language": "one", "Coin": 35}})", "Language",
         "\"Language\""},
        {"a number beyond any range", R"({"floats": {"Qx_MusicVolume": 1e400}, "ints": {"Coin": 35}})",
         "Qx_MusicVolume", "the number 1e400 under \"floats.Qx_MusicVolume\""},
        {"a negative one", R"({"ints": {"Coin": 35, "Language": -1e999}})", "Language", "-1e999"},
        {"a long whole number", R"({"ints": {"Coin": 35, "Language": 1)" + std::string(400, '0') + "}}",
         "Language", "\"ints.Language\""},
        {"null", R"({"ints": {"Language": null, "Coin": 35}})", "Language", "\"Language\""},
        {"a section that is no object", R"({"ints": {"Coin": 35}, "floats": 7})", "", "\"floats\""},
        {"a byte that is not UTF-8", "{\"strings\": {\"Name\": \"caf\xff\"}, \"ints\": {\"Coin\": 35}}", "",
         "\"strings.Name\" holds bytes that are not UTF-8"},
    };
    // The check after the loop reads the store that the last round leaves open, so the case with
    // the bad byte must stay last. Its one byte FF comes back as the three bytes EF BF BD, the
    // UTF-8 form of the replacement character U+FFFD.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::ResetAll();
        testing_support::TempDir folder;
        folder.Write(Preferences::kFileName, c.text);
        Preferences::Open(folder.path());
        // These words belong to the report for a file given up as a whole. Here the file stays in
        // use and the only complaint is about the one value.
        EXPECT_EQ(Errors("is unreadable"), 0);
        EXPECT_EQ(Errors(c.says), 1);
        EXPECT_EQ(Preferences::GetInt("Coin"), 35) << "the rest of the file is kept";
        // An empty key means that no entry is expected to vanish, so there is nothing to look up.
        if (*c.bad) {
            EXPECT_FALSE(Preferences::HasKey(c.bad));
        }
        // The original is copied although the store goes on using the file, because the next save
        // writes it without the dropped value.
        const auto copies = FilesWith(folder.path(), ".corrupt-");
        ASSERT_EQ(copies.size(), 1u) << "the file as it was is kept aside";
        EXPECT_EQ(engine::ReadFileText(copies[0]).value_or(""), c.text);

        ASSERT_TRUE(Preferences::Save());
        engine::ResetAll();
        Preferences::Open(folder.path());
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "Preferences"), 0)
            << "what is saved reads back";
        EXPECT_EQ(Preferences::GetInt("Coin"), 35);
    }
    // A text mended in place keeps all it could: only the bad byte is replaced.
    EXPECT_EQ(Preferences::GetString("Name"), "caf\xEF\xBF\xBD");
}

TEST_F(PreferencesTest, WithoutAFolderTheStoreLivesInMemory) {
    Preferences::SetInt("a", 1);
    // With nothing opened there is nowhere to write, and that counts as success, not as a failed
    // save.
    EXPECT_TRUE(Preferences::Save());
    EXPECT_EQ(Preferences::GetInt("a"), 1);
}

namespace {
// A storage in memory, standing in for the browser's: what was written, what was moved aside, and whether
// writing works.
class MemoryStorage : public engine::PreferenceStorage {
  public:
    // There are three outcomes: a text, no text with an empty error when nothing is stored yet,
    // and no text with a reason when reading fails. The error is assigned on success too, so a
    // caller's old message does not linger.
    std::optional<std::string> Read(std::string& error) override {
        error = readError;
        return readError.empty() ? text : std::nullopt;
    }
    // The attempt is counted before the failure is decided, so a count of zero proves that the
    // store never tried. A failed write leaves the earlier text as it was.
    bool Write(const std::string& value, std::string& error) override {
        ++writes;
        if (!writable) {
            error = "the storage is full";
            return false;
        }
        text = value;
        return true;
    }
    // An empty result means that nothing was moved, either because nothing is stored or because
    // moving is switched off. On success the text leaves its old place, unlike in CopyAside, which
    // keeps it there and pays no heed to movable.
    std::string MoveAside() override {
        if (!text || !movable) return {};
        aside = *text;
        text.reset();
        return "aside-1";
    }
    std::string CopyAside() override {
        if (!text) return {};
        aside = *text;
        return "copy-1";
    }
    std::string where() const override { return "memory"; }

    // No value means that nothing has been stored, which is different from an empty text.
    std::optional<std::string> text;
    std::optional<std::string> aside;
    // Any text here makes Read fail with it, whatever is stored.
    std::string readError;
    bool writable = true;
    bool movable = true;
    int writes = 0;
};
}  // namespace

TEST_F(PreferencesTest, AnotherStorageGetsTheWholeStoreOnEverySaveAndGivesItBack) {
    auto owned = std::make_unique<MemoryStorage>();
    // Open takes over the storage, so this plain pointer is good only while the store keeps it and
    // must not be used after a reset.
    MemoryStorage* storage = owned.get();
    Preferences::Open(std::move(owned));
    EXPECT_TRUE(Preferences::isOpen());
    EXPECT_TRUE(Preferences::filePath().empty());
    Preferences::SetString("PlayerData", "{\"Coin\":\"35\"}");
    Preferences::SetInt("Language", 1);
    ASSERT_TRUE(Preferences::Save());
    // Only one key changes before the second save, yet the text written must hold the two earlier
    // ones as well, since Write replaces everything stored.
    Preferences::SetFloat("Qx_MusicVolume", 0.5f);
    ASSERT_TRUE(Preferences::Save());
    ASSERT_TRUE(storage->text.has_value());
    // The text is copied out now because the reset below may destroy the storage that holds it.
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
    // The first text opens two braces and closes none. The second case has no text to keep, so
    // nothing can be set aside and only the report is expected.
    const Case cases[] = {
        {"damaged text", std::string("{\"ints\": {\"Language\": 1"), "", true},
        {"a storage that cannot be read", std::nullopt, "blocked by the browser", false},
    };
    for (const Case& c : cases) {
        engine::ResetAll();
        // Both rounds look for the same message, so lines from the round before must not be
        // counted.
        engine::Log::Clear();
        auto owned = std::make_unique<MemoryStorage>();
        MemoryStorage* storage = owned.get();
        storage->text = c.text;
        storage->readError = c.readError;
        Preferences::Open(std::move(owned));
        EXPECT_FALSE(Preferences::HasKey("Language")) << c.what;
        // The word "memory" comes from where(), which shows that the report names the storage at
        // fault.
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
    // The reason that Write gave has to reach the log, not just the fact that the save failed.
    EXPECT_EQ(Errors("the storage is full"), 1);
    EXPECT_EQ(*storage->text, R"({"ints": {"Language": 1}})");
}

TEST_F(PreferencesTest, ANumberTheStoreCannotHoldIsDroppedAloneAndTheFileKeptAside) {
    struct Case {
        const char* section;
        const char* value;
    };
    // Each value is a valid JSON number that its target type cannot hold. A float ends near
    // 3.4e38, and the first two integers lie one past either end of a 32-bit int.
    // 18446744073709551615 is the largest unsigned 64-bit number and would turn into -1 if simply
    // cut to 32 bits. The last one fits no 64-bit integer, so the JSON library reads it as a
    // floating-point number.
    const Case cases[] = {
        {"floats", "1e39"},
        {"floats", "-3.5e38"},
        {"ints", "2147483648"},
        {"ints", "-2147483649"},
        {"ints", "18446744073709551615"},
        {"ints", "99999999999999999999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + c.value);
        engine::ResetAll();
        testing_support::TempDir folder;
        // For the section "ints" and the value 2147483648 this gives {"strings": {...}, "ints":
        // {"Qx_MusicVolume": 2147483648, "Language": 1}}. The good entry follows the bad one in
        // the same section, so dropping the whole section, or stopping at the fault, would show.
        const std::string text = std::string(R"({"strings": {"PlayerData": "{\"Coin\":\"35\"}"}, ")") +
                                 c.section + R"(": {"Qx_MusicVolume": )" + c.value + R"(, "Language": 1}})";
        folder.Write(Preferences::kFileName, text);
        Preferences::Open(folder.path());

        EXPECT_FALSE(Preferences::HasKey("Qx_MusicVolume"));
        EXPECT_EQ(Errors("\"Qx_MusicVolume\""), 1);
        EXPECT_EQ(Errors("is unreadable"), 0);
        EXPECT_EQ(Preferences::GetString("PlayerData"), "{\"Coin\":\"35\"}") << "the profile stays";
        // Only the presence is checked, since Language is a float in the "floats" cases and an
        // integer in the others.
        EXPECT_TRUE(Preferences::HasKey("Language"));
        const auto copies = FilesWith(folder.path(), ".corrupt-");
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(engine::ReadFileText(copies[0]).value_or(""), text);

        // What the store writes next reads back without a complaint.
        ASSERT_TRUE(Preferences::Save());
        engine::ResetAll();
        Preferences::Open(folder.path());
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "Preferences"), 0);
        EXPECT_EQ(Preferences::GetString("PlayerData"), "{\"Coin\":\"35\"}");
    }
}

TEST_F(PreferencesTest, AFloatThatIsNotFiniteIsNeverStoredNorWritten) {
    Preferences::Open(dir.path());
    Preferences::SetString("PlayerData", "{}");
    Preferences::SetFloat("Qx_MusicVolume", 0.5f);
    // JSON has no way to write infinity or NaN, and the JSON library puts null in their place,
    // which would be dropped as a mistyped value on the next opening. Refusing them in SetFloat
    // keeps the earlier volume.
    for (float bad : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()}) {
        Preferences::SetFloat("Qx_MusicVolume", bad);
        EXPECT_EQ(Preferences::GetFloat("Qx_MusicVolume"), 0.5f) << "the key keeps what it held";
    }
    Preferences::SetFloat("Qx_SoundVolume", std::numeric_limits<float>::infinity());
    EXPECT_FALSE(Preferences::HasKey("Qx_SoundVolume"));
    // Three refusals come from the loop and one from the key that never had a value.
    EXPECT_EQ(Errors("not finite"), 4);
    ASSERT_TRUE(Preferences::Save());

    engine::ResetAll();
    Preferences::Open(dir.path());
    EXPECT_EQ(Preferences::GetString("PlayerData", "lost"), "{}");
    EXPECT_EQ(Preferences::GetFloat("Qx_MusicVolume"), 0.5f);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "Preferences"), 0);
}

TEST_F(PreferencesTest, AKeyStoredUnderTwoKindsWarnsAndKeepsTheFirstInTheFile) {
    struct Case {
        const char* text;
        bool textFirst;
    };
    // The first two texts hold the same two entries in opposite order, so the winner can only come
    // from the order in the file, not from a fixed ranking of the kinds.
    const Case cases[] = {
        {R"({"strings": {"Language": "cn"}, "ints": {"Language": 1}})", true},
        {R"({"ints": {"Language": 1}, "strings": {"Language": "cn"}})", false},
        {R"({"floats": {"Language": 1.5}, "strings": {"Language": "cn"}})", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        engine::ResetAll();
        testing_support::TempDir folder;
        folder.Write(Preferences::kFileName, c.text);
        Preferences::Open(folder.path());
        EXPECT_EQ(Warnings("\"Language\""), 1);
        EXPECT_EQ(Errors("Preferences"), 0) << "the file is still the store's";
        // When the number came first the key is not a text at all, so the caller's default is
        // returned.
        EXPECT_EQ(Preferences::GetString("Language", "other kind"), c.textFirst ? "cn" : "other kind");
    }
}

TEST_F(PreferencesTest, OpeningRemovesTheTemporaryFilesOfSavesWhoseProcessIsGone) {
    // The child ends at once and is then waited for. Without the wait it would remain as a zombie
    // whose id still exists, and its temporary file would seem to belong to a running save.
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ASSERT_GT(child, 0);
    ::waitpid(child, nullptr, 0);  // its id now names no process
    // A temporary name is the store's file name, the infix and the id of the saving process. The
    // three files below differ only in that last part: an ended process, a running one, and no
    // number at all.
    const std::string tmp = std::string(Preferences::kFileName) + Preferences::kTempInfix;
    dir.Write(tmp + std::to_string(child), "{\"strings\": {\"half");
    dir.Write(tmp + std::to_string(::getppid()), "{}");  // a live process may be saving right now
    dir.Write(tmp + "notapid", "{}");
    dir.Write(Preferences::kFileName, R"({"ints": {"a": 1}})");

    Preferences::Open(dir.path());
    EXPECT_FALSE(fs::exists(dir / (tmp + std::to_string(child))));
    EXPECT_TRUE(fs::exists(dir / (tmp + std::to_string(::getppid()))));
    EXPECT_TRUE(fs::exists(dir / (tmp + "notapid")));
    EXPECT_EQ(Preferences::GetInt("a"), 1);
}

TEST_F(PreferencesTest, AFailedSaveKeepsTheOldFileAndTellsItsListeners) {
    Preferences::Open(dir.path());
    Preferences::SetInt("Coin", 35);
    ASSERT_TRUE(Preferences::Save());
    const std::string saved = engine::ReadFileText(dir / Preferences::kFileName).value_or("");

    std::vector<engine::SaveError> heard;
    Preferences::onSaveFailed().Add([&](const engine::SaveError& e) { heard.push_back(e); });
    // A folder where the temporary file should go cannot be opened for writing.
    const fs::path blocker =
        dir / (std::string(Preferences::kFileName) + Preferences::kTempInfix + std::to_string(::getpid()));
    fs::create_directory(blocker);
    // With something inside, the folder cannot be cleared away by a plain remove, so the save
    // cannot get past it that way.
    fs::create_directory(blocker / "inside");
    Preferences::SetInt("Coin", 70);
    EXPECT_FALSE(Preferences::Save());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].folder, dir.path());
    EXPECT_NE(heard[0].reason.find(blocker.string()), std::string::npos) << heard[0].reason;
    ASSERT_TRUE(Preferences::lastSaveError());
    EXPECT_EQ(Preferences::lastSaveError()->folder, dir.path());
    EXPECT_EQ(engine::ReadFileText(dir / Preferences::kFileName).value_or(""), saved);

    // The way clears: the next save succeeds and the failure is over.
    fs::remove_all(blocker);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_FALSE(Preferences::lastSaveError());
    // The listener hears failures only; the save that succeeded adds no call.
    EXPECT_EQ(heard.size(), 1u);
}

TEST_F(PreferencesTest, AStoreWhoseFolderIsAFileFailsEverySave) {
    // A regular file stands where the folder should be, so no store file can be created below it.
    // The failure has to show in Save and leave that file untouched.
    dir.Write("taken", "not a folder");
    Preferences::Open(dir / "taken");
    Preferences::SetInt("Coin", 1);
    int heard = 0;
    Preferences::onSaveFailed().Add([&](const engine::SaveError&) { ++heard; });
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(heard, 1);
    ASSERT_TRUE(Preferences::lastSaveError());
    EXPECT_EQ(Preferences::lastSaveError()->folder, dir / "taken");
    EXPECT_EQ(engine::ReadFileText(dir / "taken").value_or(""), "not a folder");
}

TEST_F(PreferencesTest, AStoredTextThatCanBeNeitherReadNorMovedAsideIsNeverSavedOver) {
    auto owned = std::make_unique<MemoryStorage>();
    MemoryStorage* storage = owned.get();
    // One closing brace is missing, so the text cannot be parsed, and with movable off it cannot
    // be put out of the way either. Saving would then destroy the only copy.
    storage->text = R"({"ints": {"Coin": 900})";
    storage->movable = false;
    Preferences::Open(std::move(owned));
    EXPECT_EQ(Errors("could not be moved aside"), 1);
    Preferences::SetInt("Coin", 5);
    int heard = 0;
    Preferences::onSaveFailed().Add([&](const engine::SaveError&) { ++heard; });
    EXPECT_FALSE(Preferences::Save());
    EXPECT_EQ(heard, 1) << "the player is told, as for any save that fails";
    // Write counts failed attempts too, so zero means that the save was refused before it reached
    // the storage.
    EXPECT_EQ(storage->writes, 0);
    EXPECT_EQ(storage->text, R"({"ints": {"Coin": 900})")
        << "the profile that could not be read is still there";
    ASSERT_TRUE(Preferences::lastSaveError());
    EXPECT_NE(Preferences::lastSaveError()->reason.find("nothing is saved over it"), std::string::npos);
}

TEST_F(PreferencesTest, AFileNestedTooDeepIsMovedAsideWithoutBeingParsed) {
    // The outer object adds a level of its own, so 65 brackets nest 66 deep against the limit of
    // 64. The large depths would exhaust the stack of code that descends by recursion, which is
    // why the depth has to be checked before the text is parsed.
    for (const int depth : {65, 100000, 1000000}) {
        SCOPED_TRACE(depth);
        engine::ResetAll();
        testing_support::TempDir folder;
        const std::string text = R"({"cloud": )" + std::string(depth, '[') + std::string(depth, ']') +
                                 R"(, "ints": {"Coin": 35}})";
        folder.Write(Preferences::kFileName, text);
        Preferences::Open(folder.path());
        EXPECT_EQ(Errors("is unreadable (nests deeper than 64 levels)"), 1);
        EXPECT_FALSE(Preferences::HasKey("Coin"));
        const auto kept = FilesWith(folder.path(), ".corrupt-");
        ASSERT_EQ(kept.size(), 1u);
        // Comparing the sizes keeps a failure message readable, as the longest text has over two
        // million characters.
        EXPECT_EQ(engine::ReadFileText(kept[0]).value_or("").size(), text.size());
    }
}

TEST_F(PreferencesTest, SectionsTheGameDoesNotKnowAreSavedAsTheyWere) {
    // The text has no spaces because dump() without an indent writes none, which lets the check
    // below compare it letter for letter.
    const std::string cloud = R"({"token":"abc","tries":[1,2.5,{"at":null}],"on":true})";
    dir.Write(Preferences::kFileName,
              R"({"cloud": )" + cloud + R"(, "strings": {"a": "x"}, "later": [], "ints": {"Coin": 1}})");
    Preferences::Open(dir.path());
    Preferences::SetInt("Coin", 2);
    ASSERT_TRUE(Preferences::Save());

    // The ordered kind of JSON keeps the keys as they stand in the file. The plain kind would sort
    // them as "on", "token", "tries", and the comparison would fail even for a faithful save.
    auto saved = nlohmann::ordered_json::parse(engine::ReadFileText(dir / Preferences::kFileName).value());
    EXPECT_EQ(saved["cloud"].dump(), cloud);
    EXPECT_EQ(saved["later"], nlohmann::ordered_json::array());
    EXPECT_EQ(saved["ints"]["Coin"], 2);
    engine::ResetAll();
    Preferences::Open(dir.path());
    EXPECT_EQ(Preferences::GetString("a"), "x");
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, ""), 0);
}

TEST_F(PreferencesTest, AStoreThatIsASymbolicLinkIsWrittenThroughToItsTarget) {
    testing_support::TempDir elsewhere;
    elsewhere.Write("real.json", R"({"ints": {"Coin": 1}})");
    // Renaming a finished temporary file onto the link would replace the link itself and leave the
    // target with the old value, so a save has to find the target first.
    fs::create_symlink(elsewhere / "real.json", dir / Preferences::kFileName);
    Preferences::Open(dir.path());
    EXPECT_EQ(Preferences::GetInt("Coin"), 1);
    Preferences::SetInt("Coin", 2);
    ASSERT_TRUE(Preferences::Save());
    EXPECT_TRUE(fs::is_symlink(dir / Preferences::kFileName)) << "the link stays a link";
    EXPECT_NE(engine::ReadFileText(elsewhere / "real.json").value_or("").find("\"Coin\": 2"),
              std::string::npos);
    // Both folders are searched, since a temporary file could be left beside the link or beside
    // its target.
    EXPECT_TRUE(FilesWith(dir.path(), ".tmp-").empty());
    EXPECT_TRUE(FilesWith(elsewhere.path(), ".tmp-").empty());

    engine::ResetAll();
    Preferences::Open(dir.path());
    EXPECT_EQ(Preferences::GetInt("Coin"), 2);
}

TEST_F(PreferencesTest, AStoreThatExistsButCannotBeReadIsLeftAloneAndNeverSavedOver) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* says;
    };
    // Each entry puts something in the store's place that exists but yields no text. The pipe is
    // readable and writable for its owner, so its kind is what rules it out, and the large file is
    // a single byte over the limit.
    const Case cases[] = {
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }, "is not a regular file"},
        {"a named pipe", [](const fs::path& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
         "is not a regular file"},
        {"a file far larger than any profile",
         [](const fs::path& f) { std::ofstream(f) << std::string(engine::kMaxFileBytes + 1, ' '); },
         "is larger than 16 MB"},
        {"a file without permission to read",
         [](const fs::path& f) {
             std::ofstream(f) << R"({"ints": {"Coin": 900}})";
             fs::permissions(f, fs::perms::none);
         },
         "Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The superuser can read a file whatever its permission bits say, so the last case cannot
        // be set up then. It is picked out by the word in its description, which must therefore
        // stay there.
        if (std::string(c.what).find("permission") != std::string::npos && ::geteuid() == 0) continue;
        engine::ResetAll();
        testing_support::TempDir folder;
        const fs::path file = folder / Preferences::kFileName;
        c.make(file);
        // The kind is what gets compared after the save, since a folder and a pipe have no text to
        // compare. A save that replaced either of them would leave a regular file.
        const auto type = fs::symlink_status(file).type();
        Preferences::Open(folder.path());  // returns: a pipe with no writer is not waited for
        EXPECT_EQ(Errors(c.says), 1);
        EXPECT_TRUE(FilesWith(folder.path(), ".corrupt-").empty()) << "nothing is moved";
        Preferences::SetInt("Coin", 5);
        EXPECT_FALSE(Preferences::Save());
        ASSERT_TRUE(Preferences::lastSaveError());
        EXPECT_NE(Preferences::lastSaveError()->reason.find("nothing is saved over it"), std::string::npos);
        EXPECT_EQ(fs::symlink_status(file).type(), type) << "the file is as it was";
        fs::permissions(file, fs::perms::owner_all);
    }
}

TEST_F(PreferencesTest, ASaveBeyondTheFileSizeLimitFailsLikeAFullDisk) {
    Preferences::Open(dir.path());
    Preferences::SetInt("Coin", 35);
    ASSERT_TRUE(Preferences::Save());
    const std::string saved = engine::ReadFileText(dir / Preferences::kFileName).value_or("");

    // The limit is set in a child because it applies to the whole process, and an ordinary process
    // cannot raise its hard limit again. The child inherits the open store, so it saves to the
    // same folder.
    pid_t child = ::fork();
    if (child == 0) {
        // The limit a shell's "ulimit -f 4" sets: a write past it raises SIGXFSZ, which would end the game.
        const rlimit limit{4096, 4096};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // 20000 characters are far beyond the 4096 bytes allowed, so the write must fail partway.
        Preferences::SetString("PlayerData", std::string(20000, 'x'));
        const bool ok = Preferences::Save();
        const bool told = Preferences::lastSaveError().has_value();
        ::_exit(!ok && told ? 3 : 4);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ::waitpid(child, &status, 0);
    // If the signal had ended the child there would be no exit code to read. The message names the
    // signal in that case.
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 3) << "the save failed and said so";
    EXPECT_EQ(engine::ReadFileText(dir / Preferences::kFileName).value_or(""), saved);
    EXPECT_TRUE(FilesWith(dir.path(), ".tmp-").empty());
}

TEST_F(PreferencesTest, AFolderInUseByAnotherGameIsNeitherReadNorSavedOver) {
    dir.Write(Preferences::kFileName, R"({"ints": {"Coin": 35}})");
    Preferences::Open(dir.path());
    ASSERT_TRUE(Preferences::inUse().empty());

    // A failed expectation inside the child would be recorded only in its own copy of the test, so
    // it sums up its checks in the exit code: 3 when all hold and 4 otherwise.
    pid_t child = ::fork();
    if (child == 0) {
        // Another game on the same folder, while this one runs.
        engine::ResetAll();
        // The child has just dropped the store it inherited through the fork. The parent's hold on
        // the folder must outlast that, or this opening would succeed.
        Preferences::Open(dir.path());
        const bool refused = Preferences::inUse().find("in use by another game") != std::string::npos &&
                             !Preferences::HasKey("Coin");
        Preferences::SetInt("Coin", 1);
        const bool notSaved = !Preferences::Save();
        ::_exit(refused && notSaved ? 3 : 4);
    }
    ASSERT_GT(child, 0);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_NE(engine::ReadFileText(dir / Preferences::kFileName).value_or("").find("35"), std::string::npos);

    // Once this game lets the folder go, the next one opens it.
    engine::ResetAll();
    // This child needs no reset, since the store was already closed before the fork.
    child = ::fork();
    if (child == 0) {
        Preferences::Open(dir.path());
        ::_exit(Preferences::inUse().empty() && Preferences::GetInt("Coin") == 35 ? 3 : 4);
    }
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 3);
}

TEST_F(PreferencesTest, AnErrorLineShowsALongValueOrKeyCutShort) {
    const std::string longKey(100000, 'k');
    // The file holds two faults: a text of 100000 characters where an integer belongs, and, in a
    // section the store does not know, a number of -1 followed by 100000 nines under a key just as
    // long. Quoting any of them whole would flood the log.
    dir.Write(Preferences::kFileName, R"({"ints": {"Note": ")" + std::string(100000, 'x') + R"("}, "x": {")" +
                                          longKey + R"(": -1)" + std::string(100000, '9') + "}}");
    Preferences::Open(dir.path());
    ASSERT_EQ(Errors("Preferences"), 2);
    for (const auto& line : engine::Log::Entries())
        EXPECT_LT(line.message.size(), 400u) << line.message.substr(0, 200);
    // The start of each value must survive the cut, so that a reader can still find the entry in
    // the file.
    EXPECT_EQ(Errors("(\"xxxxxxxx"), 1);
    EXPECT_EQ(Errors("the number -1999"), 1);
}
