#pragma once

#include <string>

#include "platform/Event.h"

namespace QxTool {

// The one way the record stores reach the preference store, and the two lists through which every record
// store created so far can be saved or reset at once.
class LocalTools {
  public:
    // One entry per record store created so far: save that store.
    static engine::Event<>& eventSaveData();
    // One entry per record store created so far: reset that store to its defaults and save it.
    static engine::Event<>& eventDelData();

    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    // Writes the preference store to disk; false (with an error line) when that fails.
    static bool Flush();

    // Every record store saves itself, then the store is written to disk.
    static void SaveAllData();
    // Every record store resets to its defaults and saves itself.
    static void ResetAllData();

    // Keeps a stored text that could not be read under "<key>.damaged" (or "<key>.damaged.2", ... when an
    // earlier damaged text is kept there already) and returns the key used.
    static std::string KeepDamaged(const std::string& key, const std::string& text);
};

}  // namespace QxTool
