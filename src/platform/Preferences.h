#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/Event.h"

namespace engine {

class PreferenceStorage;

// Why a save did not reach the disk: the folder it was meant for (empty for the browser's storage) and what
// went wrong there.
struct SaveError {
    std::filesystem::path folder;
    std::string reason;
};

// The persistent key-value store: texts, integers and floats under keys, kept in memory and written to one
// JSON text by Save(), whole, to its storage: a file, or the browser's storage. A key holds one value of one
// type. Writing a file is atomic (temporary file in the same folder, flushed, renamed over the old file,
// folder flushed), so a crash never leaves a half-written or empty file. A text that cannot be read is moved
// aside, never deleted, and the store starts empty with one error line; a text that can be neither read nor
// moved aside is never saved over (every save fails). A single value the store cannot hold
// (a float outside the float range, an integer outside the int range) is dropped with an error line and the
// rest is kept; the file as it was is copied aside first.
class Preferences {
  public:
    // Opens the store in `folder` (created if missing) and reads its file. Temporary files left behind by
    // saves of processes that are gone are removed. Without Open the store lives in memory only and Save()
    // writes nothing.
    static void Open(const std::filesystem::path& folder);
    // Opens the store in another storage (the browser's) and reads its text.
    static void Open(std::unique_ptr<PreferenceStorage> storage);
    static bool isOpen();
    // The store's file; empty for a store in memory or in the browser.
    static std::filesystem::path filePath();

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    // A value that is not finite is refused (error line, the key keeps what it held): the file could not
    // hold it and would not read back.
    static void SetFloat(const std::string& key, float value);

    // Writes the store to its file; false (with an error line) when that fails. The old file stays intact
    // on failure, and onSaveFailed() is raised.
    static bool Save();
    // How many times the file has been written since the store was opened: what a sudden end of the game
    // would find on disk changes only at these moments.
    static int writes();

    // Raised after every save that did not reach the disk (folder not writable, disk full, the data folder
    // is a file ...), with the folder and the reason. The old file is intact. The game listens to tell the
    // player that progress is not being kept.
    static Event<const SaveError&>& onSaveFailed();
    // The failure of the most recent save, or nothing when it succeeded (or none was made).
    static const std::optional<SaveError>& lastSaveError();

    static constexpr const char* kFileName = "prefs.json";
    // Temporary files are named kFileName + kTempInfix + the saving process's id.
    static constexpr const char* kTempInfix = ".tmp-";
};

}  // namespace engine
