#include "platform/Preferences.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/Log.h"
#include "platform/Statics.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
enum class Kind { String, Int, Float };

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::String:
            return "a text";
        case Kind::Int:
            return "an integer";
        case Kind::Float:
            return "a float";
    }
    return "";
}

struct Value {
    Kind kind = Kind::String;
    std::string text;
    int integer = 0;
    float real = 0.0f;
};

struct PrefsState {
    std::map<std::string, Value> values;
    fs::path folder;
    bool open = false;
    int writes = 0;
    std::optional<SaveError> lastError;
    Event<const SaveError&> saveFailed;
};

PrefsState& State() {
    static PrefsState state;
    ENGINE_REGISTER_STATIC_RESET([] { State() = PrefsState{}; });
    return state;
}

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
    for (int i = 1; fs::exists(target); ++i) {
        target = base;
        target += "-" + std::to_string(i);
    }
    return target;
}

// Moves an unreadable file out of the way; the new path, or empty when that failed.
fs::path MoveAside(const fs::path& file) {
    fs::path target = AsideName(file);
    std::error_code ec;
    fs::rename(file, target, ec);
    return ec ? fs::path{} : target;
}

// Keeps a copy of a file whose values were partly refused; the copy's path, or empty when that failed.
fs::path CopyAside(const fs::path& file) {
    fs::path target = AsideName(file);
    std::error_code ec;
    fs::copy_file(file, target, ec);
    return ec ? fs::path{} : target;
}

// The result of reading the file: either unreadable as a whole (`why`), or values with a list of the single
// values that were refused.
struct Parsed {
    std::map<std::string, Value> values;
    std::vector<std::string> refused;  // one line per value dropped
    std::vector<std::string> doubled;  // one line per key found under a second kind
    std::string why;                   // set when the file as a whole cannot be used
};

using Json = nlohmann::ordered_json;

// Reads one value of a section. False with `why` for a value of the wrong type (the file counts as damaged);
// true with `refused` set for a number the store cannot hold (that value alone is dropped).
bool ReadValue(Kind kind, const std::string& section, const std::string& key, const Json& v, Value& out,
               std::string& refused, std::string& why) {
    out.kind = kind;
    switch (kind) {
        case Kind::String:
            if (!v.is_string()) break;
            out.text = v.get<std::string>();
            return true;
        case Kind::Int:
            if (v.is_number_unsigned()) {
                if (v.get<uint64_t>() > static_cast<uint64_t>(INT_MAX))
                    refused =
                        "the integer under \"" + key + "\" (" + v.dump() + ") lies beyond the int range";
                else
                    out.integer = static_cast<int>(v.get<uint64_t>());
                return true;
            }
            if (v.is_number_integer()) {
                const int64_t n = v.get<int64_t>();
                if (n < INT_MIN || n > INT_MAX)
                    refused =
                        "the integer under \"" + key + "\" (" + v.dump() + ") lies beyond the int range";
                else
                    out.integer = static_cast<int>(n);
                return true;
            }
            // A whole number too long for 64 bits reads as a float: still an integer out of range.
            if (v.is_number_float() && std::fabs(v.get<double>()) > static_cast<double>(INT_MAX)) {
                refused = "the integer under \"" + key + "\" (" + v.dump() + ") lies beyond the int range";
                return true;
            }
            break;
        case Kind::Float:
            if (!v.is_number()) break;
            if (const double d = v.get<double>(); !std::isfinite(d) || std::fabs(d) > FLT_MAX) {
                refused = "the float under \"" + key + "\" (" + v.dump() + ") lies beyond the float range";
                return true;
            }
            out.real = v.get<float>();
            return true;
    }
    why = "\"" + section + "\" holds a value of the wrong type under \"" + key + "\"";
    return false;
}

Parsed ParseStore(const std::string& text) {
    Parsed p;
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        p.why = "not JSON";
        return p;
    }
    if (!root.is_object()) {
        p.why = "not a JSON object";
        return p;
    }
    const std::pair<const char*, Kind> sections[] = {
        {"strings", Kind::String}, {"ints", Kind::Int}, {"floats", Kind::Float}};
    // Sections in the order the file lists them, so that "the first" of a doubled key is the file's first.
    for (const auto& item : root.items()) {
        const std::string& name = item.key();
        const Json& section = item.value();
        const auto* known = std::find_if(std::begin(sections), std::end(sections),
                                         [&](const auto& s) { return name == s.first; });
        if (known == std::end(sections)) continue;
        const Kind kind = known->second;
        if (!section.is_object()) {
            p.why = "\"" + name + "\" is not an object";
            return p;
        }
        for (const auto& [key, v] : section.items()) {
            Value val;
            std::string refused;
            if (!ReadValue(kind, name, key, v, val, refused, p.why)) return p;
            if (!refused.empty()) {
                p.refused.push_back(refused);
                continue;
            }
            auto it = p.values.find(key);
            if (it != p.values.end()) {
                p.doubled.push_back("the key \"" + key + "\" is stored as " + KindName(it->second.kind) +
                                    " and again as " + KindName(kind) + "; the first is kept");
                continue;
            }
            p.values.emplace(key, std::move(val));
        }
    }
    return p;
}

// Removes the temporary files of saves whose process is gone (killed in the middle of a save). A file of a
// live process is left alone: that process may be saving right now.
void RemoveDeadTemporaries(const fs::path& folder) {
    const std::string prefix = std::string(Preferences::kFileName) + Preferences::kTempInfix;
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

bool Failed(PrefsState& s, const std::string& reason) {
    Log::Error("Preferences: " + reason);
    s.lastError = SaveError{s.folder, reason};
    const SaveError failure = *s.lastError;
    s.saveFailed.Raise(failure);
    return false;
}
}  // namespace

void Preferences::Open(const fs::path& folder) {
    PrefsState& s = State();
    s.values.clear();
    s.folder = folder;
    s.open = true;
    s.writes = 0;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        Log::Error("Preferences: cannot create the folder " + folder.string() + ": " + ec.message());
        return;
    }
    RemoveDeadTemporaries(folder);
    fs::path file = folder / kFileName;
    if (!fs::exists(file)) return;
    std::ifstream in(file, std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    Parsed parsed;
    if (!in.good() && !in.eof())
        parsed.why = "cannot be read";
    else
        parsed = ParseStore(buf.str());
    if (parsed.why.empty()) {
        for (const auto& line : parsed.doubled)
            Log::Warning("Preferences: " + file.string() + ": " + line);
        if (!parsed.refused.empty()) {
            // The next save rewrites the file without the refused values: keep the file as it was.
            fs::path copy = CopyAside(file);
            const std::string kept = copy.empty() ? " (no copy of the file could be kept)"
                                                  : " (the file as it was is kept at " + copy.string() + ")";
            for (const auto& line : parsed.refused)
                Log::Error("Preferences: " + file.string() + ": " + line + "; the value is dropped" + kept);
        }
        s.values = std::move(parsed.values);
        return;
    }
    fs::path aside = MoveAside(file);
    if (aside.empty())
        Log::Error("Preferences: " + file.string() + " is unreadable (" + parsed.why +
                   ") and could not be moved aside; starting with an empty store");
    else
        Log::Error("Preferences: " + file.string() + " is unreadable (" + parsed.why + "); moved aside to " +
                   aside.string() + "; starting with an empty store");
}

bool Preferences::isOpen() {
    return State().open;
}
fs::path Preferences::filePath() {
    return State().open ? State().folder / kFileName : fs::path{};
}

bool Preferences::HasKey(const std::string& key) {
    return State().values.count(key) > 0;
}
void Preferences::DeleteKey(const std::string& key) {
    State().values.erase(key);
}
void Preferences::DeleteAll() {
    State().values.clear();
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) {
    auto it = State().values.find(key);
    return it != State().values.end() && it->second.kind == Kind::String ? it->second.text : defaultValue;
}

int Preferences::GetInt(const std::string& key, int defaultValue) {
    auto it = State().values.find(key);
    return it != State().values.end() && it->second.kind == Kind::Int ? it->second.integer : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) {
    auto it = State().values.find(key);
    return it != State().values.end() && it->second.kind == Kind::Float ? it->second.real : defaultValue;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    Value v;
    v.kind = Kind::String;
    v.text = value;
    State().values[key] = std::move(v);
}

void Preferences::SetInt(const std::string& key, int value) {
    Value v;
    v.kind = Kind::Int;
    v.integer = value;
    State().values[key] = std::move(v);
}

void Preferences::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Log::Error("Preferences: the float for \"" + key + "\" is not finite; it is not stored");
        return;
    }
    Value v;
    v.kind = Kind::Float;
    v.real = value;
    State().values[key] = std::move(v);
}

Event<const SaveError&>& Preferences::onSaveFailed() {
    return State().saveFailed;
}

const std::optional<SaveError>& Preferences::lastSaveError() {
    return State().lastError;
}

bool Preferences::Save() {
    PrefsState& s = State();
    if (!s.open) return true;  // memory-only store
    nlohmann::ordered_json root = {{"strings", nlohmann::ordered_json::object()},
                                   {"ints", nlohmann::ordered_json::object()},
                                   {"floats", nlohmann::ordered_json::object()}};
    for (const auto& [key, v] : s.values) {
        switch (v.kind) {
            case Kind::String:
                root["strings"][key] = v.text;
                break;
            case Kind::Int:
                root["ints"][key] = v.integer;
                break;
            case Kind::Float:
                root["floats"][key] = v.real;
                break;
        }
    }
    // Invalid UTF-8 in a stored text is replaced rather than failing the save.
    std::string data = root.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";

    std::error_code ec;
    fs::create_directories(s.folder, ec);
    fs::path file = s.folder / kFileName;
    fs::path tmp = s.folder / (std::string(kFileName) + kTempInfix + std::to_string(::getpid()));
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return Failed(s, "cannot write " + tmp.string() + ": " + std::strerror(errno));
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return Failed(s, "cannot write " + tmp.string() + ": " + std::strerror(err));
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        err = errno;
        ::unlink(tmp.c_str());
        return Failed(s, "cannot replace " + file.string() + ": " + std::strerror(err));
    }
    if (!FlushFolder(s.folder)) Log::Warning("Preferences: could not flush the folder " + s.folder.string());
    ++s.writes;
    s.lastError.reset();
    return true;
}

int Preferences::writes() {
    return State().writes;
}

}  // namespace engine
