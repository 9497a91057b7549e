#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Content loaded by path below one assets folder ("Levels/heart", "GlobalParms/GlobalParms"). Paths are
// relative: absolute paths and ".." are refused. A path without an extension names a ".json" file.
// Stored templates (objects made by the scene) can be registered under a path too and are found the same way.
class Assets {
  public:
    static void SetRoot(const std::filesystem::path& root);
    static const std::filesystem::path& Root();
    // The assets folder next to the executable (or one or two levels above it), else the source tree's.
    static std::filesystem::path FindRoot(const std::filesystem::path& executableDir);

    // True for a relative path without "..", without a leading "/" or "\" and without NUL characters.
    static bool IsSafePath(std::string_view path);
    // The file a path names, or nothing when the path is refused.
    static std::optional<std::filesystem::path> Resolve(std::string_view path);

    // The text of the asset at `path`, or nothing (with `error` set) when it is missing or refused.
    static std::optional<std::string> LoadText(std::string_view path, std::string* error = nullptr);
    static bool Exists(std::string_view path);

    // Makes `path` load from `file` instead (command-line replacements such as --params and --level-file).
    static void Override(std::string path, std::filesystem::path file);
    static void ClearOverrides();

    // Stored templates by path.
    static void RegisterObject(std::string path, GameObject* object);
    static GameObject* LoadObject(std::string_view path);
};

// Reads a whole file; nothing when it cannot be opened.
std::optional<std::string> ReadFileText(const std::filesystem::path& file);

}  // namespace engine
