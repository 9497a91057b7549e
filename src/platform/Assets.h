#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// The most that any reader takes from one file: far above any file of the game (a profile that lists 100,000
// levels is about 1 MB), far below what would exhaust a phone's memory.
inline constexpr size_t kMaxFileBytes = size_t{16} << 20;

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

    // The text of the asset at `path`, or nothing (with `error` set) when it is missing, refused or cannot be
    // read (ReadFileText, pipes allowed: a file given on the command line may be a shell's pipe).
    static std::optional<std::string> LoadText(std::string_view path, std::string* error = nullptr);
    static bool Exists(std::string_view path);

    // Makes `path` load from `file` instead (command-line replacements such as --params and --level-file).
    static void Override(std::string path, std::filesystem::path file);
    static void ClearOverrides();

    // Stored templates by path.
    static void RegisterObject(std::string path, GameObject* object);
    static GameObject* LoadObject(std::string_view path);
};

// Reads a whole file: a regular file of at most kMaxFileBytes, or with `pipes` also a pipe (read once, as far
// as that limit, its writer waited for as any reader waits). Nothing otherwise, with `error` saying why ("is
// not a regular file", "is larger than 16 MB", "cannot be read (Permission denied)"): a device such as
// /dev/zero, a folder, or without `pipes` a pipe, is never read, and a pipe's open does not wait then.
std::optional<std::string> ReadFileText(const std::filesystem::path& file, std::string* error = nullptr,
                                        bool pipes = false);

}  // namespace engine
