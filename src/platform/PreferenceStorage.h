#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// Where the preference store's text lives: a file on the desktop, the browser's storage on the web. The store
// hands over its whole text on each save, so a storage never holds half of one save and half of another.
class PreferenceStorage {
  public:
    virtual ~PreferenceStorage() = default;
    // The stored text; nothing with `error` empty when none is stored yet, nothing with `error` set when it
    // is there but cannot be read (then it is left as it is).
    virtual std::optional<std::string> Read(std::string& error) = 0;
    // Replaces the stored text whole; false with `error` set when it cannot, the old text kept.
    virtual bool Write(const std::string& text, std::string& error) = 0;
    // Keeps the stored text out of the way under a new name, never deleting it; answers that name, or "" when
    // it cannot.
    virtual std::string MoveAside() = 0;
    // Keeps a copy of the stored text under a new name, the text itself staying; answers that name, or "".
    virtual std::string CopyAside() = 0;
    // Set when another game holds this storage (says so for the player); the store then leaves it alone.
    virtual std::string inUse() const { return {}; }
    // Where the text lives, for messages.
    virtual std::string where() const = 0;
    // The file that holds the text, and its folder, when it is a file.
    virtual std::filesystem::path file() const { return {}; }
    virtual std::filesystem::path folder() const { return {}; }
};

// The store's file `name` in `folder` (created when missing), replaced atomically on every write, through to
// its target when it is a symbolic link. Only a regular file is read. Temporary files left in the folder by
// saves of processes that are gone are removed. The folder is held (a lock on `name` + ".lock") as long as
// the storage lives; another game's storage of the same folder finds it in use.
std::unique_ptr<PreferenceStorage> MakeFileStorage(const std::filesystem::path& folder,
                                                   const std::string& name);

}  // namespace engine
