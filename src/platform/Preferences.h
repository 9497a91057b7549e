#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class PreferenceStorage;

// The persistent key-value store: texts, integers and floats under keys, kept in memory and written to one
// JSON text by Save(), whole, to its storage: a file (written atomically: temporary file in the same folder,
// flushed, renamed over the old file, folder flushed, so a crash never leaves a half-written or empty file)
// or the browser's storage. Text that cannot be read is moved aside, never deleted, and the store starts
// empty with one error line.
class Preferences {
  public:
    // Opens the store in `folder` (created if missing) and reads its file. Without Open the store lives in
    // memory only and Save() writes nothing.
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
    static void SetFloat(const std::string& key, float value);

    // Writes the store to its file; false (with an error line) when that fails. The old file stays intact
    // on failure.
    static bool Save();

    static constexpr const char* kFileName = "prefs.json";
};

}  // namespace engine
