/*
 * Starts the whole game offscreen, shows a banner, an interstitial and a reward video in turn, and
 * checks a few pixels of the picture taken of each. The shot taken before the first ad is the
 * reference for what the banner changed and what it left alone, so it has to come first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ads/AdManager.h"
#include "ads/HouseAdView.h"
#include "game/data/StaticLanguage.h"
#include "game/player/PlayerData.h"
#include "platform/Sprite.h"
#include "platform/Time.h"
#include "platform/sdl/SdlTestWorld.h"
#include "platform/sdl/ShotPixels.h"
#include "scene/GameScene.h"

using engine::PixelCanvas;

using testing_support::At;
using testing_support::Describe;
using testing_support::Rgb;

namespace {

// Compares channel by channel, limit included: against a red of 252, 238 passes and 237 does not.
bool Near(Rgb a, Rgb b, int tolerance = 14) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

// The whole game scene on the 360 x 640 offscreen screen, with the house ads loaded.
class HouseAdsShotTest : public testing_support::SdlTestWorld {
  protected:
    void SetUp() override {
        SdlTestWorld::SetUp();
        if (!backend) return;
        StaticLanguage::SetRunOverride(StaticLanguage::LangType::EN);
        StartGameScene();
        ads = AdManager::instance();
        Frames(90);
    }
    void TearDown() override {
        SdlTestWorld::TearDown();
        // The override is static and would outlive this fixture, reaching tests run later in the
        // same process.
        StaticLanguage::SetRunOverride(std::nullopt);
    }
    AdManager* ads = nullptr;
};

}  // namespace

TEST_F(HouseAdsShotTest, EachAdIsDrawnOverTheGame) {
    PixelCanvas menu = Shot("ads-none");
    const Rgb bottomBefore = At(menu, 180, 630);

    ads->ShowBanner();
    Frames(1);
    PixelCanvas banner = Shot("ads-banner");
    EXPECT_TRUE(Near(At(banner, 180, 636), {252, 250, 240}))
        << "the strip along the bottom, over the menu: " << Describe(At(banner, 180, 636));
    EXPECT_FALSE(Near(bottomBefore, {252, 250, 240})) << "it was not there before";
    EXPECT_TRUE(Near(At(banner, 180, 300), At(menu, 180, 300))) << "and nothing else changed";
    ads->HideBanner();

    PlayerData::instance()->SetLevelStar("3", 1);
    // Puts the last ad exactly kInterSpacing in the past, so the test need not wait that time out.
    ads->preShowAdTime = engine::Time::time() - AdManager::kInterSpacing;
    ASSERT_TRUE(ads->ShowInter());
    Frames(1);
    PixelCanvas inter = Shot("ads-interstitial");
    EXPECT_TRUE(Near(At(inter, 180, 470), {255, 255, 255})) << "the card: " << Describe(At(inter, 180, 470));
    const Rgb veil = At(inter, 4, 320);
    EXPECT_LT(veil.r + veil.g + veil.b, 200) << "the veil darkens the game: " << Describe(veil);
    Frames(200);
    scene().Find("HouseAds")->GetComponent<HouseAdView>()->BtnCloseInter();
    Frames(3);

    ASSERT_TRUE(ads->ShowReward([] {}));
    Frames(1);
    PixelCanvas video = Shot("ads-video");
    // This is the point where the veil was checked, but a sum under 200 would not tell the two
    // apart, as this colour adds up to 113; hence the match by channel.
    EXPECT_TRUE(Near(At(video, 4, 320), {26, 31, 56}))
        << "the film fills the screen: " << Describe(At(video, 4, 320));
}
