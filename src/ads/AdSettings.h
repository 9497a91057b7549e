#pragma once

#include <optional>
#include <string>

// How the house ads behave: they stand in for an ads service on this machine.
struct HouseAdSettings {
    // Seconds (of real game frames, which run while the game's time stands still) that a load takes.
    float loadSeconds = 1.0f;
    // Every load fails: no ad is ever ready.
    bool failLoads = false;
    // Seconds before an interstitial can be closed.
    float closeAfterSeconds = 3.0f;
    // Length of the rewarded video.
    float videoSeconds = 5.0f;
};

// The settings of the ads, read from the asset PATH. Nothing of them is built into the code.
struct AdSettings {
    static constexpr const char* PATH = "Config/Ads";

    // The service that serves the ads; "house" is the one this build has.
    std::string provider;
    std::string appId;
    std::string bannerId;
    std::string interId;
    std::string rewardId;
    // Test mode: the service's test ad units are used and the test device is registered.
    bool isTestModel = false;
    std::string test_deviceId;
    // The ad units that the service publishes for tests.
    std::string testBannerId;
    std::string testInterId;
    std::string testRewardId;
    HouseAdSettings house;

    // Reads a settings file's text; nothing (with `error` naming the file and the field) when it is not
    // usable.
    static std::optional<AdSettings> Parse(const std::string& text, const std::string& source,
                                           std::string& error);
    // Reads the asset PATH, and keeps what it read for Kept (the game does so at start: a file given on the
    // command line may be a pipe, which can be read only once).
    static std::optional<AdSettings> Load(std::string& error);
    // The settings Load read last, or read now when it has not been called; nothing with `error` when they
    // are not usable.
    static std::optional<AdSettings> Kept(std::string& error);
};
