#include "platform/Preferences.h"

#include <map>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/PreferenceStorage.h"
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
    std::unique_ptr<PreferenceStorage> storage;
};

PrefsState& State() {
    static PrefsState state;
    ENGINE_REGISTER_STATIC_RESET([] { State() = PrefsState{}; });
    return state;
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

}  // namespace

void Preferences::Open(const fs::path& folder) {
    Open(MakeFileStorage(folder, kFileName));
}

void Preferences::Open(std::unique_ptr<PreferenceStorage> storage) {
    PrefsState& s = State();
    s.values.clear();
    s.storage = std::move(storage);
    if (!s.storage) return;
    std::string why;
    std::optional<std::string> text = s.storage->Read(why);
    if (!text && why.empty()) return;  // nothing stored yet
    std::map<std::string, Value> parsed;
    if (text && ParseStore(*text, parsed, why)) {
        s.values = std::move(parsed);
        return;
    }
    const std::string where = s.storage->where();
    const std::string aside = s.storage->MoveAside();
    if (aside.empty())
        Log::Error("Preferences: " + where + " is unreadable (" + why +
                   ") and could not be moved aside; starting with an empty store");
    else
        Log::Error("Preferences: " + where + " is unreadable (" + why + "); moved aside to " + aside +
                   "; starting with an empty store");
}

bool Preferences::isOpen() {
    return State().storage != nullptr;
}
fs::path Preferences::filePath() {
    return State().storage ? State().storage->file() : fs::path{};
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
    if (!s.storage) return true;  // memory-only store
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

    std::string error;
    if (!s.storage->Write(data, error)) {
        Log::Error("Preferences: " + error);
        return false;
    }
    return true;
}

}  // namespace engine
