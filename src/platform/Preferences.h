#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The persistent key-value store: texts, integers and floats under keys, kept in memory and written to one
// JSON file by Save(). A key holds one value of one type. Writing is atomic (temporary file in the same
// folder, flushed, renamed over the old file, folder flushed), so a crash never leaves a half-written or
// empty file. A file that cannot be read is moved aside, never deleted, and the store starts empty with one
// error line.
class Preferences {
  public:
    // Opens the store in `folder` (created if missing) and reads its file. Without Open the store lives in
    // memory only and Save() writes nothing.
    static void Open(const std::filesystem::path& folder);
    static bool isOpen();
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
    // How many times the file has been written since the store was opened: what a sudden end of the game
    // would find on disk changes only at these moments.
    static int writes();

    static constexpr const char* kFileName = "prefs.json";
};

}  // namespace engine
