// A parameter file: refused with an error naming the file, or accepted with every parameter the game reads in
// its range; written out again, the accepted tables read back to the same merged parameters. The game starts
// on it only when it gives every parameter the game reads; otherwise the start names the first one missing.

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "game/data/GlobalParms.h"
#include "platform/Assets.h"
#include "platform/Engine.h"

namespace {
// The limits the README states, written out here on their own so that a limit lost from the reader shows.
struct Stated {
    const char* name;
    double min;
    double max;
};
constexpr Stated kStatedInts[] = {
    {"framePerSecond", 1, 240},  {"charMaxFrame", 1, 600},       {"charMinFrame", 1, 600},
    {"charCheckFrame", 1, 600},  {"randomFoodCount", 0, 100},    {"randomFoodMaxCount", 0, 100},
    {"ItemCount", 0, 20},        {"extraItemCount", 0, 1000000}, {"minFeverSection", 0, 100},
    {"maxFeverSection", 0, 100}, {"AddSaturation", 0, 255}};
constexpr const char* kTimes[] = {"deadWaitTime",      "coinLifeMinTime",   "coinLifeMaxTime",
                                  "foodLifeMinTime",   "foodLifeMaxTime",   "itemLifeMinTime",
                                  "itemLifeMaxTime",   "fadeTime",          "itemCreateMinTime",
                                  "itemCreateMaxTime", "uiFailWaitShowTime"};

// The file the game's start reads the parameters from, for this run of the target.
const std::filesystem::path& StartFile() {
    static const std::filesystem::path file = [] {
        const std::filesystem::path base =
            std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
        return base / ("snake-fuzz-params-" + std::to_string(::getpid()) + ".json");
    }();
    return file;
}

// The first parameter the game reads that `parms` lacks, in the order the game checks them.
std::optional<std::string> FirstMissing(const GlobalParms& parms) {
    for (const Stated& limit : kStatedInts)
        if (!parms.intParms.count(limit.name)) return limit.name;
    for (const char* time : kTimes)
        if (!parms.floatParms.count(time)) return time;
    return std::nullopt;
}

template <class Asset>
nlohmann::ordered_json WriteList(const std::vector<std::shared_ptr<Asset>>& assets) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const auto& a : assets) {
        if (!a) {
            list.push_back(nullptr);
            continue;
        }
        nlohmann::ordered_json asset = {{"name", a->name}};
        if (a->listParms) {
            nlohmann::ordered_json rows = nlohmann::ordered_json::array();
            for (const auto& row : *a->listParms.Rows)
                rows.push_back({{"name", row.name}, {"value", row.value}});
            asset["listParms"] = rows;
        }
        list.push_back(asset);
    }
    return list;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ResetAll();
    std::string error;
    auto parms = GlobalParms::Parse(InputText(data, size), kSource, error);
    if (!parms) {
        Require(StartsWith(error, std::string("parameters ") + kSource + ": "),
                "a refused parameter file names its file: " + error);
        return 0;
    }
    parms->Init();
    for (const Stated& limit : kStatedInts)
        if (auto it = parms->intParms.find(limit.name); it != parms->intParms.end())
            Require(it->second >= limit.min && it->second <= limit.max,
                    std::string("the int parameter ") + limit.name + " is in range");
    for (const auto& [name, value] : parms->floatParms)
        Require(std::isfinite(value), "the float parameter " + name + " is finite");
    for (const char* time : kTimes)
        if (auto it = parms->floatParms.find(time); it != parms->floatParms.end())
            Require(it->second >= 0.0f && it->second <= 3600.0f,
                    std::string("the time ") + time + " is in range");

    // The game's start: the same file, given as --params is.
    std::ofstream(StartFile(), std::ios::binary | std::ios::trunc) << InputText(data, size);
    engine::Assets::Override(GlobalParms::PATH, StartFile());
    const std::optional<std::string> missing = FirstMissing(*parms);
    std::string startError;
    Require(GlobalParms::Load(startError) == !missing.has_value(),
            "the game starts exactly when every parameter is given: " + startError);
    if (missing)
        Require(startError == "parameters " + StartFile().string() + ": the parameter \"" + *missing +
                                  "\" is missing (the game reads every parameter of its tables)",
                "a start refused names the first parameter missing: " + startError);

    nlohmann::ordered_json written = {{"intParmAssets", WriteList(parms->intParmAssets)},
                                      {"floatParmAssets", WriteList(parms->floatParmAssets)},
                                      {"stringParmAssets", WriteList(parms->stringParmAssets)}};
    // The reader takes only valid UTF-8, so every accepted text writes out as it was.
    auto again = GlobalParms::Parse(written.dump(), kSource, error);
    Require(again != nullptr, "written out, an accepted file is accepted: " + error);
    again->Init();
    Require(again->intParms == parms->intParms, "the int parameters read back the same");
    Require(again->floatParms == parms->floatParms, "the float parameters read back the same");
    Require(again->stringParms == parms->stringParms, "the text parameters read back the same");
    return 0;
}
