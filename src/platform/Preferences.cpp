#include "platform/Preferences.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/JsonText.h"
#include "platform/Log.h"
#include "platform/PreferenceStorage.h"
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

// `kind` says which one of the other fields counts; the rest stay at their defaults. It also
// decides which section Save() writes the value to.
struct Value {
    Kind kind = Kind::String;
    std::string text;
    int integer = 0;
    float real = 0.0f;
};

using Json = nlohmann::ordered_json;

struct PrefsState {
    std::map<std::string, Value> values;
    // Sections of the stored text that the store does not know, in their order: written back as they were.
    std::vector<std::pair<std::string, Json>> otherSections;
    std::unique_ptr<PreferenceStorage> storage;
    int writes = 0;
    std::optional<SaveError> lastError;
    Event<const SaveError&> saveFailed;
    // Set when the stored text could not be read (or could be neither read nor moved aside): saving over it
    // would lose it, so no save is made while it stands (each one fails and says why).
    std::string guarding;
    // Set when another game holds the store's folder.
    std::string inUse;
    // The text the last save wrote: a save that would write it again writes nothing.
    std::optional<std::string> written;
    // Open Holds, and whether a save was asked for under them.
    int holds = 0;
    bool saveHeld = false;
};

// Built on first use, so it does not depend on the order in which statics of other files are set
// up. The registered reset assigns a fresh state, which drops the values, the storage, the guard
// and the failure event's listeners together.
PrefsState& State() {
    static PrefsState state;
    ENGINE_REGISTER_STATIC_RESET([] { State() = PrefsState{}; });
    return state;
}

// The result of reading the stored text: either unusable as a whole (`why`), or values with a list of the
// single values that were refused or mended.
struct Parsed {
    std::map<std::string, Value> values;
    std::vector<std::pair<std::string, Json>> otherSections;
    std::vector<std::string> refused;  // one line per value dropped or mended
    std::vector<std::string> doubled;  // one line per key found under a second kind
    std::string why;                   // set when the text as a whole cannot be used
};

// A value as an error line shows it: its JSON text, cut short when long (at a character's start).
std::string Shown(const Json& v) {
    std::string text = v.dump(-1, ' ', false, Json::error_handler_t::replace);
    constexpr size_t kLongest = 40;
    if (text.size() <= kLongest) return text;
    size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return text.substr(0, cut) + "...";
}

// Reads one value of a section; false with `refused` set for a value the store cannot hold (of the wrong
// type, or a number beyond its range): that value alone is dropped.
bool ReadValue(Kind kind, const std::string& section, const std::string& key, const Json& v, Value& out,
               std::string& refused) {
    out.kind = kind;
    switch (kind) {
        case Kind::String:
            if (!v.is_string()) break;
            out.text = v.get<std::string>();
            return true;
        case Kind::Int:
            if (v.is_number_unsigned()) {
                if (v.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX)) {
                    out.integer = static_cast<int>(v.get<uint64_t>());
                    return true;
                }
            } else if (v.is_number_integer()) {
                const int64_t n = v.get<int64_t>();
                if (n >= INT_MIN && n <= INT_MAX) {
                    out.integer = static_cast<int>(n);
                    return true;
                }
            } else if (!v.is_number_float() || std::fabs(v.get<double>()) <= static_cast<double>(INT_MAX)) {
                break;
            }
            // A whole number too long for 64 bits reads as a float: still an integer out of range.
            refused = "the integer under \"" + key + "\" (" + Shown(v) +
                      ") lies beyond the int range; it is dropped";
            return false;
        case Kind::Float:
            if (!v.is_number()) break;
            if (const double d = v.get<double>(); !std::isfinite(d) || std::fabs(d) > FLT_MAX) {
                refused = "the float under \"" + key + "\" (" + Shown(v) +
                          ") lies beyond the float range; it is dropped";
                return false;
            }
            out.real = v.get<float>();
            return true;
    }
    refused = "\"" + section + "\" holds a value of the wrong type under \"" + key + "\" (" + Shown(v) +
              "); it is dropped";
    return false;
}

Parsed ParseStore(const std::string& text) {
    Parsed p;
    std::optional<Json> root = ParseJsonMending(text, p.why, p.refused);
    if (!root) {
        if (p.why.rfind("is ", 0) == 0) p.why.erase(0, 3);  // "is unreadable (not JSON)"
        return p;
    }
    if (!root->is_object()) {
        p.why = "not a JSON object";
        return p;
    }
    const std::pair<const char*, Kind> sections[] = {
        {"strings", Kind::String}, {"ints", Kind::Int}, {"floats", Kind::Float}};
    // Sections in the order the file lists them, so that "the first" of a doubled key is the file's first.
    for (auto& item : root->items()) {
        const std::string& name = item.key();
        Json& section = item.value();
        const auto* known = std::find_if(std::begin(sections), std::end(sections),
                                         [&](const auto& s) { return name == s.first; });
        if (known == std::end(sections)) {
            p.otherSections.emplace_back(name, std::move(section));
            continue;
        }
        const Kind kind = known->second;
        if (!section.is_object()) {
            p.refused.push_back("the section \"" + name + "\" is not an object; it is dropped");
            continue;
        }
        for (const auto& [key, v] : section.items()) {
            Value val;
            std::string refused;
            if (!ReadValue(kind, name, key, v, val, refused)) {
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

// The single path for a failed save: logs, records and raises the event. It returns false so that
// Save() can pass the result straight on.
bool Failed(PrefsState& s, const std::string& reason) {
    Log::Error("Preferences: " + reason);
    s.lastError = SaveError{s.storage ? s.storage->folder() : fs::path{}, reason};
    // Listeners get a copy, since one that calls Save() again may reset or replace `lastError`
    // while the event is still being raised.
    const SaveError failure = *s.lastError;
    s.saveFailed.Raise(failure);
    return false;
}
}  // namespace

void Preferences::Open(const fs::path& folder) {
    // The store open until now lets its folder go first: opening the same folder again must not find it held.
    State().storage.reset();
    Open(MakeFileStorage(folder, kFileName));
}

void Preferences::Open(std::unique_ptr<PreferenceStorage> storage) {
    PrefsState& s = State();
    s.values.clear();
    s.otherSections.clear();
    s.writes = 0;
    s.written.reset();
    s.guarding.clear();
    s.inUse.clear();
    s.storage = std::move(storage);
    if (!s.storage) return;
    const std::string where = s.storage->where();
    if (s.inUse = s.storage->inUse(); !s.inUse.empty()) {
        // Another game plays on this profile: it is not read, and nothing this game does is saved over it.
        s.guarding = s.inUse + "; nothing is saved over it";
        return;
    }
    std::string why;
    std::optional<std::string> text = s.storage->Read(why);
    if (!text && why.empty()) return;  // nothing stored yet
    if (!text) {
        // It is there but cannot be read now (no permission, not a file): it may be the player's whole
        // progress, so it is neither moved nor saved over.
        s.guarding = where + " is unreadable (" + why + "); it is kept as it is and nothing is saved over it";
        Log::Error("Preferences: " + where + " is unreadable (" + why +
                   "); it is kept as it is and nothing is saved over it");
        return;
    }
    Parsed parsed = ParseStore(*text);
    if (parsed.why.empty()) {
        for (const auto& line : parsed.doubled)
            Log::Warning("Preferences: " + where + ": " + line);
        if (!parsed.refused.empty()) {
            // The next save rewrites the text without the refused values: keep it as it was.
            const std::string copy = s.storage->CopyAside();
            const std::string kept = copy.empty() ? " (no copy of the file could be kept)"
                                                  : " (the file as it was is kept at " + copy + ")";
            for (const auto& line : parsed.refused)
                Log::Error("Preferences: " + where + ": " + line + kept);
        }
        s.values = std::move(parsed.values);
        s.otherSections = std::move(parsed.otherSections);
        return;
    }
    const std::string aside = s.storage->MoveAside();
    if (aside.empty()) {
        s.guarding = where +
                     " could be neither read nor moved aside; it is kept as it is and nothing is saved "
                     "over it";
        Log::Error("Preferences: " + where + " is unreadable (" + parsed.why +
                   ") and could not be moved aside; starting with an empty store that is not saved");
    } else {
        Log::Error("Preferences: " + where + " is unreadable (" + parsed.why + "); moved aside to " + aside +
                   "; starting with an empty store");
    }
}

const std::string& Preferences::inUse() {
    return State().inUse;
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

// A key held under another kind counts as missing, with no conversion: after SetInt("a", 3),
// GetString("a", "x") gives "x", although HasKey("a") is true. The other getters work alike.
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

// Replaces the whole entry, kind included, so a key last set as an integer becomes a text. This
// keeps each key in one section of the saved text.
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
    // The JSON library writes NaN and infinity as null, which ReadValue() would take for a wrong
    // type, and the next Open() would reject the entire text for it.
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

Preferences::Hold::Hold() {
    ++State().holds;
}

Preferences::Hold::~Hold() {
    PrefsState& s = State();
    if (--s.holds > 0 || !s.saveHeld) return;
    s.saveHeld = false;
    Save();
}

bool Preferences::Save() {
    PrefsState& s = State();
    if (!s.storage) return true;  // memory-only store
    if (s.holds > 0) {
        s.saveHeld = true;
        return true;
    }
    if (!s.guarding.empty()) return Failed(s, s.guarding);
    Json root = {{"strings", Json::object()}, {"ints", Json::object()}, {"floats", Json::object()}};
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
    for (const auto& [name, section] : s.otherSections)
        root[name] = section;
    // Invalid UTF-8 in a stored text is replaced rather than failing the save.
    std::string data = root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    if (s.written == data && !s.lastError) return true;
    std::string error;
    if (!s.storage->Write(data, error)) return Failed(s, error);
    ++s.writes;
    s.written = std::move(data);
    s.lastError.reset();
    return true;
}

int Preferences::writes() {
    return State().writes;
}

}  // namespace engine
