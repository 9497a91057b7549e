/*
 * Turns asset paths into files below one root folder and reads them whole, within a size limit.
 * LoadText and Exists both go through Resolve, which looks at the overrides first, then checks the
 * path's text and adds ".json" where needed. Stored templates sit in a map of their own that this
 * lookup does not touch. Root, overrides and templates share one static state, and its reset puts
 * all three back to their start values.
 */
#include "platform/Assets.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Object.h"
#include "platform/Statics.h"

#ifndef SNAKE_SOURCE_ASSETS
#define SNAKE_SOURCE_ASSETS "assets"
#endif

namespace engine {

namespace fs = std::filesystem;

namespace {
struct AssetState {
    fs::path root = SNAKE_SOURCE_ASSETS;
    // std::less<> lets a string_view be looked up without first building a std::string.
    std::map<std::string, fs::path, std::less<>> overrides;
    std::map<std::string, Ref<GameObject>, std::less<>> objects;
};

AssetState& State() {
    static AssetState state;
    ENGINE_REGISTER_STATIC_RESET([] {
        State().root = SNAKE_SOURCE_ASSETS;
        State().overrides.clear();
        State().objects.clear();
    });
    return state;
}
}  // namespace

std::optional<std::string> ReadFileText(const fs::path& file, std::string* error, bool pipes) {
    auto fail = [&](const std::string& why) -> std::optional<std::string> {
        if (error) *error = why;
        return std::nullopt;
    };
    const std::string tooLarge = "is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
    // Opened without waiting: a pipe with no writer, or a device, must not hold the game up.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // Reads errno when called, so it must come directly after the call that failed.
    auto systemError = [&] { return fail("cannot be read (" + std::string(std::strerror(errno)) + ")"); };
    if (fd < 0) return systemError();
    // Closes whichever descriptor it holds on every return below; the pipe branch swaps in the
    // second one.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // Asked of the open descriptor, not the path, so type and size belong to the file that was
    // opened.
    struct stat st {};
    if (::fstat(fd, &st) != 0) return systemError();
    const bool pipe = S_ISFIFO(st.st_mode);
    if (!S_ISREG(st.st_mode) && !(pipes && pipe)) return fail("is not a regular file");
    if (S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) > kMaxFileBytes) return fail(tooLarge);
    // The second open comes before the first close, so the pipe has a reader throughout and a
    // connected writer does not meet a broken pipe in between.
    if (pipe) {
        // A pipe named on the command line (a shell's process substitution) is read as any reader would:
        // opened again, which waits for its writer, and read to its end.
        closer.fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        ::close(fd);
        if (closer.fd < 0) return systemError();
    }
    std::string text;
    char buf[64 * 1024];
    while (true) {
        const ssize_t n = ::read(closer.fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return systemError();
        }
        if (n == 0) break;
        // Checked again while reading, because a pipe has no size to ask beforehand and a regular
        // file can grow. Exactly 16 MB still passes.
        if (text.size() + static_cast<size_t>(n) > kMaxFileBytes) return fail(tooLarge);
        text.append(buf, static_cast<size_t>(n));
    }
    return text;
}

void Assets::SetRoot(const fs::path& root) {
    State().root = root;
}
const fs::path& Assets::Root() {
    return State().root;
}

fs::path Assets::FindRoot(const fs::path& executableDir) {
    fs::path dir = executableDir;
    // For /opt/game/bin this tries /opt/game/bin/assets, /opt/game/assets and /opt/assets. The
    // error_code form makes a folder that cannot be examined count as not found instead of
    // throwing.
    for (int up = 0; up < 3 && !dir.empty(); ++up) {
        std::error_code ec;
        if (fs::is_directory(dir / "assets", ec)) return dir / "assets";
        dir = dir.parent_path();
    }
    return SNAKE_SOURCE_ASSETS;
}

bool Assets::IsSafePath(std::string_view path) {
    if (path.empty()) return false;
    if (path.front() == '/' || path.front() == '\\') return false;
    if (path.find('\0') != std::string_view::npos) return false;
    if (path.size() >= 2 && path[1] == ':') return false;  // a drive letter
    // Refuse ".." as any path element, with either separator.
    size_t start = 0;
    // Elements are compared whole: "Levels/../x" is refused at its second element, while "a..b"
    // passes. With a trailing separator, start equals the size and the last element is empty.
    while (start <= path.size()) {
        size_t end = path.find_first_of("/\\", start);
        std::string_view part =
            path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> Assets::Resolve(std::string_view path) {
    auto& s = State();
    // An override wins before the path check, so its file may lie anywhere.
    if (auto it = s.overrides.find(path); it != s.overrides.end()) return it->second;
    if (!IsSafePath(path)) return std::nullopt;
    fs::path p = s.root / fs::path(std::string(path));
    // "Levels/heart" becomes "Levels/heart.json" unless a regular file has the bare name. Another
    // extension gets the same treatment: a missing "a.txt" turns into "a.txt.json".
    if (!p.has_extension() || p.extension() != ".json") {
        std::error_code ec;
        if (!fs::is_regular_file(p, ec)) p += ".json";
    }
    return p;
}

std::optional<std::string> Assets::LoadText(std::string_view path, std::string* error) {
    auto file = Resolve(path);
    if (!file) {
        if (error) *error = "refused asset path \"" + std::string(path) + "\" (absolute or with ..)";
        return std::nullopt;
    }
    std::string why;
    auto text = ReadFileText(*file, &why, true);
    if (!text && error) {
        std::error_code ec;
        *error = fs::exists(fs::symlink_status(*file, ec)) ? file->string() + " " + why
                                                           : "no asset at " + file->string();
    }
    return text;
}

// Stricter than LoadText: an override that names a pipe can be loaded, yet is reported here as not
// existing.
bool Assets::Exists(std::string_view path) {
    auto file = Resolve(path);
    std::error_code ec;
    return file && fs::is_regular_file(*file, ec);
}

void Assets::Override(std::string path, fs::path file) {
    State().overrides[std::move(path)] = std::move(file);
}
void Assets::ClearOverrides() {
    State().overrides.clear();
}

void Assets::RegisterObject(std::string path, GameObject* object) {
    State().objects[std::move(path)] = Ref<GameObject>(object);
}

// The path must match the registered text exactly; no ".json" is added and overrides do not apply.
GameObject* Assets::LoadObject(std::string_view path) {
    auto& objects = State().objects;
    auto it = objects.find(path);
    return it == objects.end() ? nullptr : it->second.get();
}

}  // namespace engine
