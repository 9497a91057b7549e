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
// folder flushed), so a crash never leaves a half-written or empty file. A stored text that is damaged (not
// JSON, nested too deep) is moved aside, never deleted, and the store starts empty with one error line; one
// that is there but cannot be read (no permission, not a regular file, far too large), or can be neither read
// nor moved aside, is never saved over (every save fails). A single value the store cannot hold (of the wrong
// type, a number beyond its range) is dropped with an error line and the rest is kept, a text with bytes that
// are not UTF-8 is mended; the file as it was is copied aside first. Sections of the text the store does not
// know are written back as they were.
class Preferences {
  public:
    // Opens the store in `folder` (created if missing) and reads its file, holding the folder for this game
    // until the store closes (another Open, the engine's reset, the end of the process). Temporary files left
    // behind by saves of processes that are gone are removed. Without Open the store lives in memory only and
    // Save() writes nothing.
    static void Open(const std::filesystem::path& folder);
    // Opens the store in another storage (the browser's) and reads its text.
    static void Open(std::unique_ptr<PreferenceStorage> storage);
    static bool isOpen();
    // Set when another game holds the store's folder ("the profile in DIR is in use by another game (process
    // 123)"): the store was not read, stays empty and every save fails. The caller tells the player.
    static const std::string& inUse();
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
    // on failure, and onSaveFailed() is raised. A store that would write the very text it wrote last writes
    // nothing.
    static bool Save();
    // While one is alive, saves only mark the store to be written, and the last Hold to end writes it once:
    // a button's tap holds the store, so that what the tap changes in several steps (a purchase's coins paid
    // and what they bought) reaches the disk together or not at all.
    class Hold {
      public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };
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
    // The file in the store's folder that the game holding the folder keeps locked (it holds that game's
    // process id). It stays when the game ends: only the lock goes.
    static constexpr const char* kLockFileName = "prefs.json.lock";
    // Temporary files are named kFileName + kTempInfix + the saving process's id.
    static constexpr const char* kTempInfix = ".tmp-";
};

}  // namespace engine
