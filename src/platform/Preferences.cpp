#include "platform/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Log.h"
#include "platform/Statics.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
enum class Kind { String, Int, Float };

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

// Moves an unreadable file out of the way under a name that does not exist yet.
fs::path MoveAside(const fs::path& file) {
    fs::path base = file;
    base += ".corrupt-" + Timestamp();
    fs::path target = base;
    for (int i = 1; fs::exists(target); ++i) {
        target = base;
        target += "-" + std::to_string(i);
    }
    std::error_code ec;
    fs::rename(file, target, ec);
    if (ec) return {};
    return target;
}

bool ParseStore(const std::string& text, std::map<std::string, Value>& out, std::string& why) {
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        why = "not JSON";
        return false;
    }
    if (!root.is_object()) {
        why = "not a JSON object";
        return false;
    }
    auto section = [&](const char* name, Kind kind) {
        auto it = root.find(name);
        if (it == root.end()) return true;
        if (!it->is_object()) {
            why = std::string("\"") + name + "\" is not an object";
            return false;
        }
        for (auto& [key, v] : it->items()) {
            Value val;
            val.kind = kind;
            if (kind == Kind::String && v.is_string()) {
                val.text = v.get<std::string>();
            } else if (kind == Kind::Int && v.is_number_integer()) {
                val.integer = v.get<int>();
            } else if (kind == Kind::Float && v.is_number()) {
                val.real = v.get<float>();
            } else {
                why = std::string("\"") + name + "\" holds a value of the wrong type under \"" + key + "\"";
                return false;
            }
            out[key] = std::move(val);
        }
        return true;
    };
    return section("strings", Kind::String) && section("ints", Kind::Int) && section("floats", Kind::Float);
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
    fs::path file = folder / kFileName;
    if (!fs::exists(file)) return;
    std::ifstream in(file, std::ios::binary);
    std::stringstream buf;
    buf << in.rdbuf();
    std::string why;
    if (!in.good() && !in.eof()) why = "cannot be read";
    std::map<std::string, Value> parsed;
    if (why.empty() && ParseStore(buf.str(), parsed, why)) {
        s.values = std::move(parsed);
        return;
    }
    fs::path aside = MoveAside(file);
    if (aside.empty())
        Log::Error("Preferences: " + file.string() + " is unreadable (" + why +
                   ") and could not be moved aside; starting with an empty store");
    else
        Log::Error("Preferences: " + file.string() + " is unreadable (" + why + "); moved aside to " +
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
    Value v;
    v.kind = Kind::Float;
    v.real = value;
    State().values[key] = std::move(v);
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
    fs::path tmp = s.folder / (std::string(kFileName) + ".tmp-" + std::to_string(::getpid()));
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("Preferences: cannot write " + tmp.string() + ": " + std::strerror(errno));
        return false;
    }
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    int err = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        ::unlink(tmp.c_str());
        Log::Error("Preferences: cannot write " + tmp.string() + ": " + std::strerror(err));
        return false;
    }
    if (::rename(tmp.c_str(), file.c_str()) != 0) {
        err = errno;
        ::unlink(tmp.c_str());
        Log::Error("Preferences: cannot replace " + file.string() + ": " + std::strerror(err));
        return false;
    }
    if (!FlushFolder(s.folder)) Log::Warning("Preferences: could not flush the folder " + s.folder.string());
    ++s.writes;
    return true;
}

int Preferences::writes() {
    return State().writes;
}

}  // namespace engine
