/*
 * Reads named integer, float and string parameters from a JSON asset, checks their ranges and
 * serves them by name. Parse builds lists of parameter assets, Init merges those into one map per
 * type, and the getters look only in the maps. One shared set lives in the Registry, filled either
 * by Load, which insists on every parameter of the limit tables, or by the first call to
 * instance(), which accepts a partial file. Adding or removing an asset changes the lists alone;
 * lookups see the change once Init has run again.
 */
#include "game/data/GlobalParms.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Assets.h"
#include "platform/JsonReader.h"
#include "platform/Log.h"
#include "platform/Statics.h"

using namespace QxTool;

namespace {
// Owns the single parameter set. Load and the static reset replace it, so a pointer from
// instance() must not be kept across either.
struct Registry {
    std::unique_ptr<GlobalParms> parms;
    bool tried = false;  // the asset was read (well or not): it is not read again
};

// The registered reset puts the registry back to untried, so the next access reads the asset
// again.
Registry& State() {
    static Registry registry;
    ENGINE_REGISTER_STATIC_RESET([] { State() = Registry{}; });
    return registry;
}

// The values the game can use of each parameter it reads. Counts that size a pool or a loop stay far above
// any tuning and far below what would stall a phone; frame counts and times stay far from any overflow.
struct Limit {
    const char* name;
    double min;
    double max;
};
// These tables serve twice: they bound the values while parsing, and FirstMissing treats their
// names as the list of required parameters. A row added here therefore makes Load fail until the
// asset supplies that parameter.
constexpr Limit kIntLimits[] = {
    {"framePerSecond", 1, 240},     {"charMaxFrame", 1, 600},  // frames a step takes
    {"charMinFrame", 1, 600},       {"charCheckFrame", 1, 600},
    {"randomFoodCount", 0, 100},     // foods placed at the start of a level
    {"randomFoodMaxCount", 0, 100},  // the pool of random foods
    {"ItemCount", 0, 20},            // items per wave
    {"extraItemCount", 0, 1000000},  // waves before every wave brings one item more
    {"minFeverSection", 0, 100},     // coin piles of a fever
    {"maxFeverSection", 0, 100},    {"AddSaturation", 0, 255},  // saturation step per brick number, in 1/255
};
// Every float the game reads is a time in seconds.
constexpr Limit kFloatLimits[] = {
    {"deadWaitTime", 0, 3600},      {"coinLifeMinTime", 0, 3600},    {"coinLifeMaxTime", 0, 3600},
    {"foodLifeMinTime", 0, 3600},   {"foodLifeMaxTime", 0, 3600},    {"itemLifeMinTime", 0, 3600},
    {"itemLifeMaxTime", 0, 3600},   {"fadeTime", 0, 3600},           {"itemCreateMinTime", 0, 3600},
    {"itemCreateMaxTime", 0, 3600}, {"uiFailWaitShowTime", 0, 3600},
};

// An empty result means that the name has no limits, and InRange then accepts any value.
template <size_t N>
std::optional<GlobalParms::Range> Find(const Limit (&limits)[N], const std::string& name) {
    for (const auto& limit : limits)
        if (name == limit.name) return GlobalParms::Range{limit.min, limit.max};
    return std::nullopt;
}

// A value already read, held to its parameter's range when it has one.
bool InRange(const engine::JsonValue& v, const std::string& name, double value,
             std::optional<GlobalParms::Range> range) {
    // Both ends are allowed: framePerSecond may be 1 or 240, but not 0 or 241. A NaN fails the
    // comparisons and is refused as well. The message prints the limits as whole numbers, so a
    // fractional limit would be shown cut off.
    if (!range || (value >= range->min && value <= range->max)) return true;
    return v.Fail("(" + name + ") must lie from " + std::to_string(static_cast<int64_t>(range->min)) +
                  " to " + std::to_string(static_cast<int64_t>(range->max)));
}

// The first asset in the list wins: if one gives ItemCount 3 and a later one gives 5, the map
// keeps 3 and the repeat is only logged. Null assets and assets without a table are skipped.
template <class Asset, class Map>
void Merge(const std::vector<std::shared_ptr<Asset>>& assets, Map& map) {
    for (const auto& asset : assets) {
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

// Compares pointers, not names or contents, so two separate assets holding the same rows are both
// kept.
template <class Asset>
void AddOnce(std::vector<std::shared_ptr<Asset>>& list, const std::shared_ptr<Asset>& asset) {
    if (std::find(list.begin(), list.end(), asset) == list.end()) list.push_back(asset);
}

// Erases the first match only, and does nothing when the asset is not listed.
template <class Asset>
void RemoveOne(std::vector<std::shared_ptr<Asset>>& list, const std::shared_ptr<Asset>& asset) {
    auto it = std::find(list.begin(), list.end(), asset);
    if (it != list.end()) list.erase(it);
}

// Reads one list of parameter assets; `readValue` checks and converts one row's value (given its name).
template <class Asset, class Row, class ReadValue>
bool ReadList(const engine::JsonValue& list, std::vector<std::shared_ptr<Asset>>& out, ReadValue readValue) {
    if (!list.present()) return true;  // a list may be left out
    size_t n = 0;
    if (!list.Array(n)) return false;
    for (size_t i = 0; i < n; ++i) {
        const engine::JsonValue a = list[i];
        if (a.node()->is_null()) {
            out.push_back(nullptr);  // an empty entry, skipped by Init and dropped by Refresh
            continue;
        }
        if (!a.Object()) return false;
        auto asset = std::make_shared<Asset>();
        // An asset's name may be left out, but one that is present must be text.
        if (a["name"].present() && !a["name"].Text(asset->name)) return false;
        const engine::JsonValue rows = a["listParms"];
        // Without "listParms" the asset keeps its Rows unset, which Merge passes over.
        if (rows.present()) {
            size_t count = 0;
            if (!rows.Array(count)) return false;
            auto table = std::make_shared<std::vector<Row>>();
            for (size_t r = 0; r < count; ++r) {
                Row parsed;
                // The name has to be read before the value, because readValue uses it to find the
                // parameter's range.
                if (!rows[r].Object() || !rows[r]["name"].Text(parsed.name) ||
                    !readValue(rows[r]["value"], parsed.name, parsed.value))
                    return false;
                table->push_back(std::move(parsed));
            }
            // The table is attached only when all its rows have been read, so an asset never
            // carries half a table.
            asset->listParms.Rows = table;
        }
        out.push_back(std::move(asset));
    }
    return true;
}
}  // namespace

// Returns null with `error` set on the first bad entry, dropping whatever was read up to then. The
// result has only its asset lists filled: Init must run before a lookup can find anything.
// Integers and floats are checked against their ranges when they have one; strings have no range.
std::unique_ptr<GlobalParms> GlobalParms::Parse(const std::string& text, const std::string& source,
                                                std::string& error) {
    engine::JsonReader reader("parameters", source);
    auto parms = std::make_unique<GlobalParms>();
    const engine::JsonValue root = reader.root();
    const bool read =
        reader.Parse(text) &&
        ReadList<IntParmsAsset, ParmsInt>(root["intParmAssets"], parms->intParmAssets,
                                          [](const engine::JsonValue& v, const std::string& name, int& out) {
                                              return v.Int(out) && InRange(v, name, out, IntRange(name));
                                          }) &&
        ReadList<FloatParmsAsset, ParmsFloat>(
            root["floatParmAssets"], parms->floatParmAssets,
            [](const engine::JsonValue& v, const std::string& name, float& out) {
                return v.Float(out) && InRange(v, name, out, FloatRange(name));
            }) &&
        ReadList<StringParmsAsset, ParmsString>(
            root["stringParmAssets"], parms->stringParmAssets,
            [](const engine::JsonValue& v, const std::string&, std::string& out) { return v.Text(out); });
    if (!read) {
        error = reader.error();
        return nullptr;
    }
    return parms;
}

std::unique_ptr<GlobalParms> GlobalParms::LoadAsset(std::string& error) {
    auto text = engine::Assets::LoadText(PATH, &error);
    if (!text) return nullptr;
    // Resolved only so that messages can name the actual file; PATH stands in when that fails.
    auto file = engine::Assets::Resolve(PATH);
    return Parse(*text, file ? file->string() : PATH, error);
}

std::optional<GlobalParms::Range> GlobalParms::IntRange(const std::string& name) {
    return Find(kIntLimits, name);
}

std::optional<GlobalParms::Range> GlobalParms::FloatRange(const std::string& name) {
    return Find(kFloatLimits, name);
}

// Looks in the merged maps, so it is meaningful only after Init. Integers are checked before
// floats, each in table order, and string parameters are not checked.
std::optional<std::string> GlobalParms::FirstMissing() const {
    for (const Limit& limit : kIntLimits)
        if (!intParms.count(limit.name)) return limit.name;
    for (const Limit& limit : kFloatLimits)
        if (!floatParms.count(limit.name)) return limit.name;
    return std::nullopt;
}

// Replaces the current set even when reading fails. As `tried` is set first, instance() does not
// read the asset again after a failure here but returns null.
bool GlobalParms::Load(std::string& error) {
    Registry& s = State();
    s.tried = true;
    s.parms = LoadAsset(error);
    if (!s.parms) return false;
    s.parms->Init();
    // A parameter left out would be read as -1 in the middle of play: the game does not start without it.
    if (auto missing = s.parms->FirstMissing()) {
        auto file = engine::Assets::Resolve(PATH);
        error = "parameters " + (file ? file->string() : std::string(PATH)) + ": the parameter \"" +
                *missing + "\" is missing (the game reads every parameter of its tables)";
        s.parms.reset();
        return false;
    }
    return true;
}

// The asset is read at most once through here: a failed read is logged that one time, and later
// calls return null without another attempt. Callers must therefore handle null.
GlobalParms* GlobalParms::instance() {
    Registry& s = State();
    if (!s.tried) {
        // Read on first use (tests, tools): a file that gives only some parameters serves those; a miss is
        // logged where a value is looked up.
        s.tried = true;
        std::string error;
        s.parms = LoadAsset(error);
        if (s.parms)
            s.parms->Init();
        else
            engine::Log::Error(error);
    }
    return s.parms.get();
}

// The maps are cleared first because Merge keeps keys that already exist; otherwise old values
// would win over those of changed assets.
void GlobalParms::Init() {
    floatParms.clear();
    intParms.clear();
    stringParms.clear();
    Merge(intParmAssets, intParms);
    Merge(floatParmAssets, floatParms);
    Merge(stringParmAssets, stringParms);
}

// A miss is logged and gives -1, which lies below the minimum of every integer in the limit table,
// so for those it cannot be mistaken for a parsed value.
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

// A miss gives an empty string, which the caller cannot tell from a parameter stored as empty.
std::string GlobalParms::GetStringParm(const std::string& name) const {
    auto it = stringParms.find(name);
    if (it != stringParms.end()) return it->second;
    engine::Log::Error("Don't find str with " + name);
    return {};
}

// The static getters may trigger the first read of the asset through instance(). Without a
// parameter set they log and return the same fallback as a missing name.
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

// Doubles are stored as string parameters and converted on each call. The whole text must be a
// number: "1.5" gives 1.5, while "1.5x" or a trailing space gives 0, as does a missing parameter.
double GlobalParms::GetDouble(const std::string& name) {
    std::string text = GetString(name);
    if (text.empty()) return 0.0;
    char* end = nullptr;
    double v = std::strtod(text.c_str(), &end);
    return end && *end == '\0' ? v : 0.0;
}

// This and the static calls below act on the shared set, reading it first if needed, and do
// nothing when it could not be loaded.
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

void GlobalParms::AddIntFile(const std::shared_ptr<IntParmsAsset>& a) {
    AddOnce(intParmAssets, a);
}
void GlobalParms::AddFloatFile(const std::shared_ptr<FloatParmsAsset>& a) {
    AddOnce(floatParmAssets, a);
}
void GlobalParms::AddStringFile(const std::shared_ptr<StringParmsAsset>& a) {
    AddOnce(stringParmAssets, a);
}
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

// Drops the null entries that ReadList keeps for empty slots. Merge skips those anyway, so the
// maps need no rebuild for this.
void GlobalParms::Refresh() {
    std::erase(intParmAssets, nullptr);
    std::erase(floatParmAssets, nullptr);
    std::erase(stringParmAssets, nullptr);
}
