/*
 * Holds the game's tuning values, read from one JSON asset into lists of integer, float and text
 * parameter assets. Parse checks the text and fills the lists, Init flattens them into one map per
 * type, and the getters look names up in those maps. The static calls work on a single shared
 * instance that is loaded on first use and kept in a registry. Adding or removing an asset changes
 * the lists alone, so Init has to run before lookups follow.
 */
#include "data/GlobalParms.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Statics.h"

using namespace QxTool;

namespace {
// The one place that owns the shared parameters; parms stays null when loading failed.
struct Registry {
    std::unique_ptr<GlobalParms> parms;
    bool tried = false;  // the asset was read (well or not): it is not read again
};

Registry& State() {
    static Registry registry;
    // The reset puts back a fresh Registry, which also clears tried, so the next instance() reads
    // the asset again.
    ENGINE_REGISTER_STATIC_RESET([] { State() = Registry{}; });
    return registry;
}

// Parameters that size a pool or a loop, with the counts the game can build: far above any tuning, far
// below what would stall a phone.
struct CountLimit {
    const char* name;
    // Both ends are allowed values.
    GlobalParms::Range range;
};
constexpr CountLimit kCountLimits[] = {
    {"randomFoodCount", {0, 100}},     // foods placed at the start of a level
    {"randomFoodMaxCount", {0, 100}},  // the pool of random foods
    {"ItemCount", {0, 20}},            // items per wave
    {"minFeverSection", {0, 100}},     // coin piles of a fever
    {"maxFeverSection", {0, 100}},
};

// Copies the rows of the assets into one map, in list order. The first row with a name wins: if
// two assets hold "a" as 1 and then as 2, the map keeps 1 and the second is only logged.
template <class Asset, class Map>
void Merge(const std::vector<std::shared_ptr<Asset>>& assets, Map& map) {
    for (const auto& asset : assets) {
        // Null entries and assets without a table are legal in the lists, so they are passed over
        // here.
        if (!asset || !asset->listParms) continue;
        for (const auto& row : *asset->listParms.Rows) {
            if (map.count(row.name)) {
                engine::Log::Info("has key " + row.name);
                continue;
            }
            map.emplace(row.name, row.value);
        }
    }
}

// Compares the pointers, not the contents: two separate assets with equal rows are both kept.
template <class Asset>
void AddOnce(std::vector<std::shared_ptr<Asset>>& list, const std::shared_ptr<Asset>& asset) {
    if (std::find(list.begin(), list.end(), asset) == list.end()) list.push_back(asset);
}

// Takes out the first match only; an asset that is not in the list changes nothing.
template <class Asset>
void RemoveOne(std::vector<std::shared_ptr<Asset>>& list, const std::shared_ptr<Asset>& asset) {
    auto it = std::find(list.begin(), list.end(), asset);
    if (it != list.end()) list.erase(it);
}

using nlohmann::json;

// Reads one list of parameter assets; `readValue` checks and converts one row value.
template <class Asset, class Row, class ReadValue>
bool ReadList(const json& root, const char* key, const std::string& source, std::string& error,
              std::vector<std::shared_ptr<Asset>>& out, ReadValue readValue) {
    // Returns false so that a check can report and leave in one statement. The caller's out may by
    // then hold the entries read before the bad one.
    auto fail = [&](const std::string& field, const std::string& what) {
        error = "parameters " + source + ": field \"" + field + "\" " + what;
        return false;
    };
    auto it = root.find(key);
    if (it == root.end()) return true;  // a list may be left out
    if (!it->is_array()) return fail(key, "must be an array");
    for (size_t i = 0; i < it->size(); ++i) {
        const json& a = (*it)[i];
        // The path grows with the nesting, so a message can point to a field such as
        // intParmAssets[0].listParms[2].value.
        std::string path = std::string(key) + "[" + std::to_string(i) + "]";
        if (a.is_null()) {
            out.push_back(nullptr);  // an empty entry, skipped by Init and dropped by Refresh
            continue;
        }
        if (!a.is_object()) return fail(path, "must be an object");
        auto asset = std::make_shared<Asset>();
        if (auto n = a.find("name"); n != a.end()) {
            if (!n->is_string()) return fail(path + ".name", "must be a text");
            asset->name = n->get<std::string>();
        }
        // An asset may come without listParms and then keeps its default table; a value that is
        // present but not an array is refused.
        auto rows = a.find("listParms");
        if (rows != a.end()) {
            if (!rows->is_array()) return fail(path + ".listParms", "must be an array");
            auto table = std::make_shared<std::vector<Row>>();
            for (size_t r = 0; r < rows->size(); ++r) {
                const json& row = (*rows)[r];
                std::string rp = path + ".listParms[" + std::to_string(r) + "]";
                if (!row.is_object()) return fail(rp, "must be an object");
                auto n = row.find("name");
                if (n == row.end()) return fail(rp + ".name", "is missing");
                if (!n->is_string()) return fail(rp + ".name", "must be a text");
                auto v = row.find("value");
                if (v == row.end()) return fail(rp + ".value", "is missing");
                Row parsed;
                parsed.name = n->get<std::string>();
                std::string what;
                // The reader only says what is wrong with the value; the place is added here,
                // where the path is known.
                if (!readValue(*v, parsed.value, what)) return fail(rp + ".value", what);
                // Only integer rows can be counts, so the check is compiled for them alone.
                // ItemCount 20 passes and 21 is refused, while a name without a limit may hold any
                // int.
                if constexpr (std::is_same_v<decltype(parsed.value), int>) {
                    if (auto range = GlobalParms::CountRange(parsed.name);
                        range && (parsed.value < range->min || parsed.value > range->max))
                        return fail(rp + ".value", "(" + parsed.name + ") must lie from " +
                                                       std::to_string(range->min) + " to " +
                                                       std::to_string(range->max));
                }
                table->push_back(std::move(parsed));
            }
            // The table is attached once all its rows have passed.
            asset->listParms.Rows = table;
        }
        out.push_back(std::move(asset));
    }
    return true;
}
}  // namespace

// Builds the parameters from JSON text, or returns null with error set. The result has its lists
// filled but not its maps, so Init must run before anything is looked up.
std::unique_ptr<GlobalParms> GlobalParms::Parse(const std::string& text, const std::string& source,
                                                std::string& error) {
    // With the last argument false, bad text gives a discarded value instead of an exception.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "parameters " + source + ": the text is not JSON";
        return nullptr;
    }
    if (!root.is_object()) {
        error = "parameters " + source + ": the text is not a JSON object";
        return nullptr;
    }
    auto parms = std::make_unique<GlobalParms>();
    // The lists are read in turn and the chain stops at the first failure, so error describes a
    // single problem and the half-filled object is dropped.
    bool ok =
        ReadList<IntParmsAsset, ParmsInt>(root, "intParmAssets", source, error, parms->intParmAssets,
                                          [](const json& v, int& out, std::string& what) {
                                              // The JSON type counts, not the value: 2 is accepted
                                              // and 2.0 is refused.
                                              if (!v.is_number_integer()) {
                                                  what = "must be an integer";
                                                  return false;
                                              }
                                              // Read as 64 bits first so that the range can be
                                              // tested before narrowing: 3000000000 is above
                                              // INT32_MAX and is refused instead of wrapping.
                                              auto i = v.get<int64_t>();
                                              if (i < INT32_MIN || i > INT32_MAX) {
                                                  what = "is out of range";
                                                  return false;
                                              }
                                              out = static_cast<int>(i);
                                              return true;
                                          }) &&
        ReadList<FloatParmsAsset, ParmsFloat>(root, "floatParmAssets", source, error, parms->floatParmAssets,
                                              [](const json& v, float& out, std::string& what) {
                                                  // Whole numbers are welcome here too: 3 is stored as
                                                  // 3.0.
                                                  if (!v.is_number()) {
                                                      what = "must be a number";
                                                      return false;
                                                  }
                                                  out = v.get<float>();
                                                  return true;
                                              }) &&
        ReadList<StringParmsAsset, ParmsString>(root, "stringParmAssets", source, error,
                                                parms->stringParmAssets,
                                                [](const json& v, std::string& out, std::string& what) {
                                                    if (!v.is_string()) {
                                                        what = "must be a text";
                                                        return false;
                                                    }
                                                    out = v.get<std::string>();
                                                    return true;
                                                });
    if (!ok) return nullptr;
    return parms;
}

// Reads and parses the asset without touching the shared instance. A failed read leaves the
// message from LoadText in error.
std::unique_ptr<GlobalParms> GlobalParms::LoadAsset(std::string& error) {
    auto text = engine::Assets::LoadText(PATH, &error);
    if (!text) return nullptr;
    // The resolved path serves the messages only; PATH stands in when there is none.
    auto file = engine::Assets::Resolve(PATH);
    return Parse(*text, file ? file->string() : PATH, error);
}

// An empty result means that the name has no limit, not that it is unknown as a parameter.
std::optional<GlobalParms::Range> GlobalParms::CountRange(const std::string& name) {
    for (const auto& limit : kCountLimits)
        if (name == limit.name) return limit.range;
    return std::nullopt;
}

// Reads the asset into the shared instance, replacing what was there. On failure the old
// parameters are gone as well and instance() returns null.
bool GlobalParms::Load(std::string& error) {
    Registry& s = State();
    // Set before the read so that a failure counts as a try; otherwise each lookup would read the
    // asset and log the error again.
    s.tried = true;
    s.parms = LoadAsset(error);
    if (!s.parms) return false;
    // LoadAsset fills the lists only; without this step every lookup would miss.
    s.parms->Init();
    return true;
}

// Loads on the first call and may return null. The registry owns the object, so a pointer kept by
// the caller dangles after another Load or a static reset.
GlobalParms* GlobalParms::instance() {
    Registry& s = State();
    if (!s.tried) {
        std::string error;
        if (!Load(error)) engine::Log::Error(error);
    }
    return s.parms.get();
}

// Rebuilds the maps from the lists. They are cleared first because Merge keeps a name it already
// finds, so old values would otherwise win over new ones.
void GlobalParms::Init() {
    floatParms.clear();
    intParms.clear();
    stringParms.clear();
    Merge(intParmAssets, intParms);
    Merge(floatParmAssets, floatParms);
    Merge(stringParmAssets, stringParms);
}

// A missing name is logged and gives -1, the same as a parameter whose stored value is -1; the log
// is what tells them apart.
int GlobalParms::GetIntParm(const std::string& name) const {
    auto it = intParms.find(name);
    if (it != intParms.end()) return it->second;
    engine::Log::Error("Don't find int with " + name);
    return -1;
}

float GlobalParms::GetFloatParm(const std::string& name) const {
    auto it = floatParms.find(name);
    if (it != floatParms.end()) return it->second;
    engine::Log::Error("Don't find float with " + name);
    return -1.0f;
}

// A missing name gives an empty text, which GetDouble in turn reads as 0.
std::string GlobalParms::GetStringParm(const std::string& name) const {
    auto it = stringParms.find(name);
    if (it != stringParms.end()) return it->second;
    engine::Log::Error("Don't find str with " + name);
    return {};
}

// Gives -1 both when the parameters could not be loaded and when the name is missing; the two
// cases log different messages.
int GlobalParms::GetInt(const std::string& name) {
    if (GlobalParms* p = instance()) return p->GetIntParm(name);
    engine::Log::Error("Don't find instance");
    return -1;
}

float GlobalParms::GetFloat(const std::string& name) {
    if (GlobalParms* p = instance()) return p->GetFloatParm(name);
    engine::Log::Error("Don't find instance");
    return -1.0f;
}

std::string GlobalParms::GetString(const std::string& name) {
    if (GlobalParms* p = instance()) return p->GetStringParm(name);
    engine::Log::Error("Don't find instance");
    return {};
}

// Doubles are kept as text parameters and converted on each call. A missing or empty text gives 0.
double GlobalParms::GetDouble(const std::string& name) {
    std::string text = GetString(name);
    if (text.empty()) return 0.0;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    // The number must reach the end of the text: "2.5" gives 2.5, but "2.5x" stops at the x and
    // gives 0.
    return end && *end == '\0' ? v : 0.0;
}

// The static forms of adding, removing and refreshing do nothing when no parameters could be
// loaded. The first such call may itself trigger the load through instance().
void GlobalParms::AddIntObj(const std::shared_ptr<IntParmsAsset>& a) {
    if (auto* p = instance()) p->AddIntFile(a);
}
void GlobalParms::AddFloatObj(const std::shared_ptr<FloatParmsAsset>& a) {
    if (auto* p = instance()) p->AddFloatFile(a);
}
void GlobalParms::AddStringObj(const std::shared_ptr<StringParmsAsset>& a) {
    if (auto* p = instance()) p->AddStringFile(a);
}
void GlobalParms::RemoveIntObj(const std::shared_ptr<IntParmsAsset>& a) {
    if (auto* p = instance()) p->RemoveIntFile(a);
}
void GlobalParms::RemoveFloatObj(const std::shared_ptr<FloatParmsAsset>& a) {
    if (auto* p = instance()) p->RemoveFloatFile(a);
}
void GlobalParms::RemoveStringObj(const std::shared_ptr<StringParmsAsset>& a) {
    if (auto* p = instance()) p->RemoveStringFile(a);
}
void GlobalParms::RefreshRes() {
    if (auto* p = instance()) p->Refresh();
}

// Goes to the end of the list, so at the next Init its rows yield to equal names in earlier
// assets.
void GlobalParms::AddIntFile(const std::shared_ptr<IntParmsAsset>& a) {
    AddOnce(intParmAssets, a);
}
void GlobalParms::AddFloatFile(const std::shared_ptr<FloatParmsAsset>& a) {
    AddOnce(floatParmAssets, a);
}
void GlobalParms::AddStringFile(const std::shared_ptr<StringParmsAsset>& a) {
    AddOnce(stringParmAssets, a);
}
// The asset's values stay in the map until Init rebuilds it.
void GlobalParms::RemoveIntFile(const std::shared_ptr<IntParmsAsset>& a) {
    engine::Log::Info("remove");
    RemoveOne(intParmAssets, a);
}
void GlobalParms::RemoveFloatFile(const std::shared_ptr<FloatParmsAsset>& a) {
    RemoveOne(floatParmAssets, a);
}
void GlobalParms::RemoveStringFile(const std::shared_ptr<StringParmsAsset>& a) {
    RemoveOne(stringParmAssets, a);
}

// Drops the null entries that Parse keeps for empty places in the JSON. The maps need no rebuild,
// since Merge takes nothing from a null.
void GlobalParms::Refresh() {
    std::erase(intParmAssets, nullptr);
    std::erase(floatParmAssets, nullptr);
    std::erase(stringParmAssets, nullptr);
}
