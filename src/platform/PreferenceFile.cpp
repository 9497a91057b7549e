#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/PreferenceStorage.h"
#include "platform/Preferences.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
std::string Timestamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// A name next to `file` for keeping what could not be read, one that does not exist yet.
fs::path AsideName(const fs::path& file) {
    fs::path base = file;
    base += ".corrupt-" + Timestamp();
    fs::path target = base;
    std::error_code ec;
    for (int i = 1; fs::exists(target, ec); ++i) {
        target = base;
        target += "-" + std::to_string(i);
    }
    return target;
}

// Removes the temporary files (`prefix` + a process id) of saves whose process is gone (killed in the middle
// of a save). A file of a live process is left alone: that process may be saving right now.
void RemoveDeadTemporaries(const fs::path& folder, const std::string& prefix) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const char* first = name.data() + prefix.size();
        const char* last = name.data() + name.size();
        pid_t pid = 0;
        auto [end, err] = std::from_chars(first, last, pid);
        if (err != std::errc() || end != last || first == last || pid <= 0) continue;
        const bool dead = pid == ::getpid() || (::kill(pid, 0) != 0 && errno == ESRCH);
        if (!dead) continue;
        std::error_code rm;
        if (fs::remove(entry.path(), rm))
            Log::Info("Preferences: removed " + entry.path().string() +
                      ", left by a save that did not finish");
    }
}

bool FlushFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

bool WriteAll(int fd, const std::string& data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// The file that follows `file` through its symbolic links (itself when it is none).
fs::path LinkTarget(const fs::path& file) {
    fs::path p = file;
    std::error_code ec;
    for (int hops = 0; hops < 40 && fs::is_symlink(fs::symlink_status(p, ec)); ++hops) {
        const fs::path next = fs::read_symlink(p, ec);
        if (ec) break;
        p = next.is_absolute() ? next : p.parent_path() / next;
    }
    return p;
}

// A write beyond the process's file size limit (a shell's "ulimit -f") raises SIGXFSZ, whose default ends the
// process without a word. Ignored, the write fails instead (EFBIG) and the save fails as on a full disk.
void LetOversizedWritesFail() {
    struct sigaction current {};
    if (::sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
        ::signal(SIGXFSZ, SIG_IGN);
}

// The store as one JSON file. A write goes to a temporary file in the same folder, is flushed, renamed over
// the old file and the folder flushed, so a crash or power loss never leaves a half-written or empty file.
class FileStorage : public PreferenceStorage {
  public:
    FileStorage(fs::path folder, std::string name) : mFolder(std::move(folder)), mName(std::move(name)) {
        LetOversizedWritesFail();
        std::error_code ec;
        fs::create_directories(mFolder, ec);
        if (ec) {
            Log::Error("Preferences: cannot create the folder " + mFolder.string() + ": " + ec.message());
            mUsable = false;
            return;
        }
        if (!HoldFolder()) return;
        RemoveDeadTemporaries(mFolder, mName + Preferences::kTempInfix);
    }

    ~FileStorage() override {
        if (mLock >= 0) ::close(mLock);  // the lock goes with it
    }

    std::optional<std::string> Read(std::string& error) override {
        error.clear();
        const fs::path path = LinkTarget(file());
        std::error_code ec;
        if (!mUsable || !fs::exists(fs::symlink_status(path, ec))) return std::nullopt;
        return ReadFileText(path, &error);
    }

    bool Write(const std::string& text, std::string& error) override {
        std::error_code ec;
        fs::create_directories(mFolder, ec);
        // Through a symbolic link to the file it names, which stays a link.
        const fs::path path = LinkTarget(file());
        const fs::path dir = path.parent_path();
        const fs::path tmp =
            dir / (path.filename().string() + Preferences::kTempInfix + std::to_string(::getpid()));
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) {
            error = "cannot write " + tmp.string() + ": " + std::strerror(errno);
            return false;
        }
        bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
        int err = errno;
        ok = (::close(fd) == 0) && ok;
        if (!ok) {
            ::unlink(tmp.c_str());
            error = "cannot write " + tmp.string() + ": " + std::strerror(err);
            return false;
        }
        if (::rename(tmp.c_str(), path.c_str()) != 0) {
            err = errno;
            ::unlink(tmp.c_str());
            error = "cannot replace " + path.string() + ": " + std::strerror(err);
            return false;
        }
        if (!FlushFolder(dir)) Log::Warning("Preferences: could not flush the folder " + dir.string());
        return true;
    }

    // Moves the unreadable file out of the way under a name that does not exist yet.
    std::string MoveAside() override {
        const fs::path path = LinkTarget(file());
        const fs::path target = AsideName(path);
        std::error_code ec;
        fs::rename(path, target, ec);
        return ec ? std::string() : target.string();
    }

    std::string CopyAside() override {
        const fs::path path = LinkTarget(file());
        const fs::path target = AsideName(path);
        std::error_code ec;
        fs::copy_file(path, target, ec);
        return ec ? std::string() : target.string();
    }

    std::string inUse() const override { return mInUse; }
    std::string where() const override { return file().string(); }
    fs::path file() const override { return mFolder / mName; }
    fs::path folder() const override { return mFolder; }

  private:
    // Takes the folder's lock for as long as this storage lives; false when another game holds it. A lock the
    // system cannot give (a folder without write access, a file system without locks) is done without.
    bool HoldFolder() {
        const fs::path lockFile = mFolder / (mName + ".lock");
        mLock = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (mLock < 0) mLock = ::open(lockFile.c_str(), O_RDONLY | O_CLOEXEC);
        if (mLock < 0) return true;
        if (::flock(mLock, LOCK_EX | LOCK_NB) == 0) {
            const std::string pid = std::to_string(::getpid()) + "\n";
            if (::ftruncate(mLock, 0) == 0) (void)!::pwrite(mLock, pid.data(), pid.size(), 0);
            return true;
        }
        const bool held = errno == EWOULDBLOCK;
        if (held) {
            std::string holder;
            char buf[32] = {};
            const ssize_t n = ::pread(mLock, buf, sizeof buf - 1, 0);
            int pid = 0;
            if (n > 0 && std::from_chars(buf, buf + n, pid).ec == std::errc() && pid > 0)
                holder = " (process " + std::to_string(pid) + ")";
            mInUse = "the profile in " + mFolder.string() + " is in use by another game" + holder;
            mUsable = false;
        }
        ::close(mLock);
        mLock = -1;
        return !held;
    }

    fs::path mFolder;
    std::string mName;
    // False when the folder could not be made or is held by another game: there is nothing to read (saves
    // still try, and say why not).
    bool mUsable = true;
    int mLock = -1;
    std::string mInUse;
};
}  // namespace

std::unique_ptr<PreferenceStorage> MakeFileStorage(const fs::path& folder, const std::string& name) {
    return std::make_unique<FileStorage>(folder, name);
}

}  // namespace engine
