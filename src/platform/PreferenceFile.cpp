#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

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

// The store as one JSON file. A write goes to a temporary file in the same folder, is flushed, renamed over
// the old file and the folder flushed, so a crash or power loss never leaves a half-written or empty file.
class FileStorage : public PreferenceStorage {
  public:
    FileStorage(fs::path folder, std::string name) : mFolder(std::move(folder)), mName(std::move(name)) {
        std::error_code ec;
        fs::create_directories(mFolder, ec);
        if (ec) {
            Log::Error("Preferences: cannot create the folder " + mFolder.string() + ": " + ec.message());
            mUsable = false;
            return;
        }
        RemoveDeadTemporaries(mFolder, mName + Preferences::kTempInfix);
    }

    std::optional<std::string> Read(std::string& error) override {
        error.clear();
        const fs::path path = file();
        std::error_code ec;
        if (!mUsable || !fs::exists(path, ec)) return std::nullopt;
        std::ifstream in(path, std::ios::binary);
        std::stringstream buf;
        buf << in.rdbuf();
        if (!in.good() && !in.eof()) {
            error = "cannot be read";
            return std::nullopt;
        }
        return buf.str();
    }

    bool Write(const std::string& text, std::string& error) override {
        std::error_code ec;
        fs::create_directories(mFolder, ec);
        const fs::path path = file();
        const fs::path tmp = mFolder / (mName + Preferences::kTempInfix + std::to_string(::getpid()));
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
        if (!FlushFolder(mFolder))
            Log::Warning("Preferences: could not flush the folder " + mFolder.string());
        return true;
    }

    // Moves the unreadable file out of the way under a name that does not exist yet.
    std::string MoveAside() override {
        const fs::path target = AsideName(file());
        std::error_code ec;
        fs::rename(file(), target, ec);
        return ec ? std::string() : target.string();
    }

    std::string CopyAside() override {
        const fs::path target = AsideName(file());
        std::error_code ec;
        fs::copy_file(file(), target, ec);
        return ec ? std::string() : target.string();
    }

    std::string where() const override { return file().string(); }
    fs::path file() const override { return mFolder / mName; }
    fs::path folder() const override { return mFolder; }

  private:
    fs::path mFolder;
    std::string mName;
    // False when the folder could not be made: there is nothing to read (saves still try, and say why not).
    bool mUsable = true;
};
}  // namespace

std::unique_ptr<PreferenceStorage> MakeFileStorage(const fs::path& folder, const std::string& name) {
    return std::make_unique<FileStorage>(folder, name);
}

}  // namespace engine
