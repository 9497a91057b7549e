// The ad settings file: refused with an error naming the file, or accepted with the service this build has,
// every ad unit named and the house ads' times in their ranges; written out again, the settings read back the
// same.

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "ads/AdSettings.h"

namespace {
nlohmann::ordered_json Write(const AdSettings& s) {
    return {{"provider", s.provider},
            {"appId", s.appId},
            {"bannerId", s.bannerId},
            {"interId", s.interId},
            {"rewardId", s.rewardId},
            {"isTestModel", s.isTestModel},
            {"test_deviceId", s.test_deviceId},
            {"testUnits",
             {{"bannerId", s.testBannerId}, {"interId", s.testInterId}, {"rewardId", s.testRewardId}}},
            {"house",
             {{"loadSeconds", s.house.loadSeconds},
              {"failLoads", s.house.failLoads},
              {"closeAfterSeconds", s.house.closeAfterSeconds},
              {"videoSeconds", s.house.videoSeconds}}}};
}

bool Same(const AdSettings& a, const AdSettings& b) {
    return a.provider == b.provider && a.appId == b.appId && a.bannerId == b.bannerId &&
           a.interId == b.interId && a.rewardId == b.rewardId && a.isTestModel == b.isTestModel &&
           a.test_deviceId == b.test_deviceId && a.testBannerId == b.testBannerId &&
           a.testInterId == b.testInterId && a.testRewardId == b.testRewardId &&
           a.house.loadSeconds == b.house.loadSeconds && a.house.failLoads == b.house.failLoads &&
           a.house.closeAfterSeconds == b.house.closeAfterSeconds &&
           a.house.videoSeconds == b.house.videoSeconds;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto settings = AdSettings::Parse(InputText(data, size), kSource, error);
    if (!settings) {
        Require(StartsWith(error, std::string("ad settings ") + kSource + ": "),
                "refused ad settings name their file: " + error);
        return 0;
    }
    const AdSettings& s = *settings;
    Require(s.provider == "house", "the service is the one this build has");
    for (const std::string* unit :
         {&s.appId, &s.bannerId, &s.interId, &s.rewardId, &s.testBannerId, &s.testInterId, &s.testRewardId})
        Require(!unit->empty(), "every ad unit is named");
    Require(s.house.loadSeconds >= 0.0f && s.house.loadSeconds <= 60.0f, "a load takes 0 to 60 s");
    Require(s.house.closeAfterSeconds >= 0.0f && s.house.closeAfterSeconds <= 60.0f,
            "an interstitial closes after 0 to 60 s");
    Require(s.house.videoSeconds >= 0.5f && s.house.videoSeconds <= 120.0f, "a video lasts 0.5 to 120 s");

    // The reader takes only valid UTF-8, so every accepted text writes out as it was.
    auto again = AdSettings::Parse(Write(s).dump(), kSource, error);
    Require(again.has_value(), "written out, accepted settings are accepted: " + error);
    Require(Same(*again, s), "the settings read back the same");
    return 0;
}
