/*
 * Checks how ad settings are read from the real assets and how bad ones are refused. One test
 * loads the shipped settings; the others feed in damaged text or a missing path and read the
 * error. Each world points the asset root at the source assets, so Load finds the same file that
 * AdSettingsWith patches.
 */
#include <gtest/gtest.h>

#include <string>

#include "ads/AdSettings.h"
#include "ads/AdSettingsText.h"
#include "platform/Assets.h"
#include "support/TestWorld.h"

namespace {
class AdSettingsTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::Assets::SetRoot(SNAKE_SOURCE_ASSETS_DIR);
    }
};
}  // namespace

TEST_F(AdSettingsTest, TheGamesOwnSettingsNameEveryUnitAndTheHouseAdsTimings) {
    std::string error;
    std::optional<AdSettings> s = AdSettings::Load(error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->provider, "house");
    for (const std::string* id : {&s->appId, &s->bannerId, &s->interId, &s->rewardId, &s->testBannerId,
                                  &s->testInterId, &s->testRewardId})
        EXPECT_FALSE(id->empty());
    EXPECT_FALSE(s->isTestModel);
    EXPECT_FALSE(s->house.failLoads);
}

TEST_F(AdSettingsTest, AnUnusableFileNamesTheFieldAtFault) {
    struct Case {
        nlohmann::json patch;
        const char* error;
    };
    // Each patch breaks one member of otherwise valid settings, so the error can come from that
    // member alone. A null removes the member and gives "is missing", while an empty text gives
    // "must not be empty". Patching house.loadSeconds to -1 leaves the other house members in
    // place.
    const Case cases[] = {
        {{{"provider", "other"}}, "field \"provider\" names no ads service of this build"},
        {{{"rewardId", nullptr}}, "field \"rewardId\" is missing"},
        {{{"bannerId", ""}}, "field \"bannerId\" must not be empty"},
        {{{"isTestModel", "yes"}}, "field \"isTestModel\" must be true or false"},
        {{{"test_deviceId", 7}}, "field \"test_deviceId\" must be a text"},
        {{{"testUnits", {{"interId", ""}}}}, "field \"testUnits.interId\" must not be empty"},
        {{{"house", nullptr}}, "field \"house\" is missing"},
        {{{"house", {{"loadSeconds", -1}}}}, "field \"house.loadSeconds\" must lie from 0 to 60"},
        {{{"house", {{"failLoads", 1}}}}, "field \"house.failLoads\" must be true or false"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(AdSettings::Parse(testing_support::AdSettingsWith(c.patch), "ads.json", error))
            << c.patch.dump();
        // Finding the prefix at position 0 means the message starts with it.
        EXPECT_EQ(error.rfind("ad settings ads.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(AdSettings::Parse("[1]", "ads.json", error));
    EXPECT_EQ(error, "ad settings ads.json: the text is not a JSON object");
}

TEST_F(AdSettingsTest, AMissingFileSaysWhichAsset) {
    // The override sends the asset to a path that does not exist; the error must still name the
    // asset, not that path.
    engine::Assets::Override(AdSettings::PATH, "/nonexistent/ads.json");
    std::string error;
    EXPECT_FALSE(AdSettings::Load(error));
    EXPECT_EQ(error.rfind("ad settings Config/Ads: ", 0), 0u) << error;
}
