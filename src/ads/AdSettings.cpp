/*
 * Turns the JSON text of the ad settings into an AdSettings and keeps the outcome of the last
 * read, good or bad, in one static record. Load reads the asset and replaces that record; Kept
 * answers from it and goes through Load only when nothing has been read since the start or the
 * last reset. Parse leaves the record alone and reports through its result and `error`.
 */
#include "ads/AdSettings.h"

#include "platform/Assets.h"
#include "platform/JsonReader.h"
#include "platform/Statics.h"

namespace {
// What the last Load read: the settings, or why they cannot be used.
struct KeptSettings {
    bool read = false;
    std::optional<AdSettings> settings;
    std::string error;
};

KeptSettings& State() {
    static KeptSettings kept;
    // After a reset `read` is false again, so the next Kept reads the asset anew.
    ENGINE_REGISTER_STATIC_RESET([] { State() = KeptSettings{}; });
    return kept;
}

// Stops at the first field that fails and may leave `out` half filled; Parse ignores the result
// and relies on reader.ok() to drop such settings.
bool ReadHouse(const engine::JsonValue& h, HouseAdSettings& out) {
    return h.Object() && h["loadSeconds"].Float(out.loadSeconds, 0.0, 60.0) &&
           h["failLoads"].Bool(out.failLoads) &&
           h["closeAfterSeconds"].Float(out.closeAfterSeconds, 0.0, 60.0) &&
           h["videoSeconds"].Float(out.videoSeconds, 0.5, 120.0);
}
}  // namespace

std::optional<AdSettings> AdSettings::Parse(const std::string& text, const std::string& source,
                                            std::string& error) {
    engine::JsonReader reader("ad settings", source);
    AdSettings s;
    if (reader.Parse(text)) {
        const engine::JsonValue root = reader.root();
        const engine::JsonValue test = root["testUnits"];
        if (root["provider"].Name(s.provider) && s.provider != "house")
            root["provider"].Fail("names no ads service of this build (it has \"house\")");
        (void)(root["appId"].Name(s.appId) && root["bannerId"].Name(s.bannerId) &&
               root["interId"].Name(s.interId) && root["rewardId"].Name(s.rewardId) &&
               root["isTestModel"].Bool(s.isTestModel) && root["test_deviceId"].Text(s.test_deviceId) &&
               test.Object() && test["bannerId"].Name(s.testBannerId) &&
               test["interId"].Name(s.testInterId) && test["rewardId"].Name(s.testRewardId) &&
               ReadHouse(root["house"], s.house));
    }
    if (!reader.ok()) {
        error = reader.error();
        return std::nullopt;
    }
    return s;
}

std::optional<AdSettings> AdSettings::Load(std::string& error) {
    KeptSettings& kept = State();
    kept = KeptSettings{};
    // Set before the outcome is known: a failed read counts too, so Kept repeats its error instead
    // of reading again.
    kept.read = true;
    if (auto text = engine::Assets::LoadText(PATH, &kept.error)) {
        auto file = engine::Assets::Resolve(PATH);
        kept.settings = Parse(*text, file ? file->string() : std::string(PATH), kept.error);
    } else {
        kept.error = std::string("ad settings ") + PATH + ": " + kept.error;
    }
    error = kept.error;
    return kept.settings;
}

std::optional<AdSettings> AdSettings::Kept(std::string& error) {
    if (!State().read) return Load(error);
    error = State().error;
    return State().settings;
}
