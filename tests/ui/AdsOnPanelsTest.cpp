/*
 * Plays short levels to their end in the real scene and checks how the ads behave around the
 * success, failed and pause panels. The fixture shortens the ad times and offers helpers to win,
 * to lose and to let enough game time pass for an interstitial. An ad on screen sets the time
 * scale to zero, so the tests count frames, which go on running, and compare them with game time,
 * which stands still.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "ads/AdManager.h"
#include "ads/AdSettingsText.h"
#include "ads/HouseAdView.h"
#include "game/board/ParamsText.h"
#include "game/data/StaticLanguage.h"
#include "game/flow/FlowManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/player/PlayerData.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/PointerInput.h"
#include "platform/Preferences.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "support/GameWorld.h"
#include "ui/UIPanelManager.h"
#include "ui/UIPopupCtrl.h"

using engine::GameObject;
using testing_support::LevelFromRows;

namespace {

// The real game scene with its house ads, in English, without random food or items. The ads load in 0.5 s,
// an interstitial can be closed after 2 s, and the video lasts 3 s.
class AdsOnPanelsTest : public testing_support::GameWorld {
  protected:
    void SetUp() override {
        StaticLanguage::SetRunOverride(StaticLanguage::LangType::EN);
        // Parameters and ad settings must be replaced before GameWorld::SetUp, because the
        // registry is read once while the scene is built.
        UseParams(testing_support::ParamsWith(
            {{"randomFoodCount", 0}, {"ItemCount", 0}, {"extraItemCount", 1000000}}));
        UseAdSettings(testing_support::AdSettingsWith(
            {{"house", {{"loadSeconds", 0.5}, {"closeAfterSeconds", 2.0}, {"videoSeconds", 3.0}}}}));
        GameWorld::SetUp();
        ads = AdManager::instance();
    }
    void TearDown() override {
        GameWorld::TearDown();
        StaticLanguage::SetRunOverride(std::nullopt);
    }

    static std::string Showing() { return AdManager::instance()->showingAd(); }
    static float TimeScale() { return engine::Time::timeScale(); }
    E_FlowState State() { return flow().curState; }
    // Rounds to the nearest frame at 60 frames a second: 0.5 s is 30 frames and 1.1 s is 66.
    static int Seconds(float s) { return static_cast<int>(s * 60.0f + 0.5f); }

    // A level won by a run east to the door, played as level `id`; the success panel is then fully shown.
    // A level won with `coins` collected on the way (some, so that the video offer shows).
    void Win(int id = 1, int coins = 1) {
        PlayLevel(LevelFromRows({"....", "....", "H..D"}, 0), id);
        // The coins are added while the level is still being played, so they count as the level's
        // own, which the double button pays again.
        if (coins > 0) GamePlayManager::AddCoin(coins);
        Press('D');
        RunUntil([&] { return State() == E_FlowState::Success; }, 400);
        ASSERT_EQ(State(), E_FlowState::Success);
        // Two seconds and one frame, 121 frames, bring the success panel on top after the state
        // has changed.
        Frames(Seconds(2.0f) + 1);
        ASSERT_EQ(Panel(), "SuccessPanel");
    }
    // A level lost by running into the wall below.
    void Lose() {
        // The head starts in the bottom row, so a single press of S ends the level. The helper
        // returns as soon as the state is Failed, before the failed panel is up, which lets a test
        // look at the ads in between.
        PlayLevel(LevelFromRows({"D..", "...", ".H."}, 0));
        Press('S');
        RunUntil([&] { return State() == E_FlowState::Failed; }, 400);
        ASSERT_EQ(State(), E_FlowState::Failed);
    }
    // Level 3 won before, and more than three minutes of game time gone: an interstitial may show.
    void AllowInterstitials() {
        PlayerData::instance()->SetLevelStar("3", 1);
        // 181 s are 10860 frames, just past the three minutes.
        Frames(Seconds(181));
    }
    // Frames until the game runs again after an ad; the number run.
    int UntilResumed() {
        // Frames still run while the time scale is zero. A result of 10 means that the game did
        // not resume within the limit.
        return RunUntil([] { return engine::Time::timeScale() > 0.0f; }, 10);
    }

    AdManager* ads = nullptr;
};

}  // namespace

TEST_F(AdsOnPanelsTest, TheDoubleButtonPlaysTheVideoWhichPaysTheLevelsCoinsOnceWhenWatchedToTheEnd) {
    Win(1, 7);
    EXPECT_EQ(scene().Find("LevelCoins")->GetComponent<engine::Text>()->text(), "7");
    // The balance read here already holds the 7 coins of the level, so the video has to add 7
    // more.
    const int balance = PlayerData::instance()->Coin();
    Tap("BtnDouble");
    EXPECT_EQ(Showing(), "reward");
    EXPECT_TRUE(Shows("AdVideo"));
    EXPECT_FLOAT_EQ(TimeScale(), 0.0f);

    // 182 frames, two more than the 3 s video lasts, so it has been watched to its end but is not
    // closed yet.
    Frames(Seconds(3.0f) + 2);
    EXPECT_EQ(PlayerData::instance()->Coin(), balance + 7) << "paid while the video is still on screen";
    EXPECT_EQ(scene().Find("LevelCoins")->GetComponent<engine::Text>()->text(), "7 x2 ");
    EXPECT_FALSE(Shows("BtnDouble"));
    EXPECT_EQ(Showing(), "reward");

    Tap("AdVideoClose");
    EXPECT_FALSE(Shows("AdVideo"));
    EXPECT_EQ(UntilResumed(), 2);
    EXPECT_EQ(Showing(), "");
    // Two more seconds of running game would bring out a second payment that came with the closing
    // or after it.
    Frames(Seconds(2));
    EXPECT_EQ(PlayerData::instance()->Coin(), balance + 7) << "once";
    EXPECT_EQ(Panel(), "SuccessPanel");
}

TEST_F(AdsOnPanelsTest, CoinsAreOnTheDiskTheMomentTheyArePaidWhateverComesAfter) {
    // The profile is kept in a folder of this test, so that the file can be read back at any
    // moment.
    engine::Preferences::Open(dir / "profile");
    // What a kill at this moment would leave: the profile's coins as the disk holds them.
    auto onDisk = [&] {
        // The profile is JSON kept as a string inside the JSON of the preferences, hence the
        // second parse; the coins in it are text too.
        auto prefs =
            nlohmann::json::parse(engine::ReadFileText(dir / "profile" / "prefs.json").value_or("{}"));
        if (!prefs.contains("strings")) return std::string("none");
        return nlohmann::json::parse(prefs["strings"]["PlayerData"].get<std::string>())["Coin"]
            .get<std::string>();
    };
    // Coins of a level that is then lost, or left for the menu.
    PlayLevel(LevelFromRows({"D..", "...", ".H."}, 0));
    GamePlayManager::AddCoin(4);
    EXPECT_EQ(onDisk(), "4");
    Press('S');
    RunUntil([&] { return State() == E_FlowState::Failed; }, 400);
    PlayLevel(LevelFromRows({"D..", "...", ".H."}, 0));
    GamePlayManager::AddCoin(3);
    flow().BackToMenu();
    // The 4 coins of the lost level stay and the 3 of the abandoned one join them, giving 7. The
    // win below adds 5 for 12, and its video 5 more for 17.
    EXPECT_EQ(onDisk(), "7");

    // The video's reward: 5 coins won, paid once more.
    Win(1, 5);
    EXPECT_EQ(onDisk(), "12");
    Tap("BtnDouble");
    Frames(Seconds(3.0f) + 2);
    ASSERT_EQ(PlayerData::instance()->Coin(), 17);
    EXPECT_EQ(onDisk(), "17") << "paid, and written before the video closes";
}

TEST_F(AdsOnPanelsTest, SkippingTheVideoPaysNothingAndTheOfferStays) {
    Win(1, 5);
    const int balance = PlayerData::instance()->Coin();
    Tap("BtnDouble");
    // One second of the three, so the video is closed before it has earned its reward.
    Frames(Seconds(1));
    Tap("AdVideoClose");
    UntilResumed();
    // Four seconds leave room for a late payment to show itself and for the next video to load,
    // which takes 0.5 s.
    Frames(Seconds(4));
    EXPECT_EQ(PlayerData::instance()->Coin(), balance);
    EXPECT_TRUE(Shows("BtnDouble"));
    EXPECT_EQ(UIPopupCtrl::lastTip(), "");
    Tap("BtnDouble");
    EXPECT_EQ(Showing(), "reward") << "the next video has loaded";
}

TEST_F(AdsOnPanelsTest, TheBackKeyDuringTheVideoSkipsItAndLeavesThePanelsAlone) {
    Win();
    Tap("BtnDouble");
    // The key is held for one frame, and that one press must be used up by the video: if it also
    // reached the success panel, the state would change.
    Back();
    EXPECT_FALSE(Shows("AdVideo"));
    UntilResumed();
    EXPECT_EQ(State(), E_FlowState::Success) << "the success panel did not go back to the menu";
    EXPECT_EQ(Panel(), "SuccessPanel");
}

TEST_F(AdsOnPanelsTest, TapsOnAFullScreenAdNeverReachTheGameBeneath) {
    Win();
    GameObject* offer = scene().Find("BtnDouble");
    // The point is taken before the ad opens. Tapping by name does not ask what is on top, so the
    // hit test at a position is what proves that the ad covers the button.
    const engine::Vec2 at = offer->worldRect().center();
    // Shows that the offer really is reachable at this point; without it the checks after the tap
    // could pass for the wrong reason.
    ASSERT_EQ(engine::PointerInput::HitTest(scene(), at), offer->GetComponent<engine::Button>());
    Tap("BtnDouble");
    engine::Button* hit = engine::PointerInput::HitTest(scene(), at);
    EXPECT_NE(hit, offer->GetComponent<engine::Button>());
    // Either nothing is hit, or a button that belongs to the ads themselves.
    EXPECT_TRUE(hit == nullptr || hit->gameObject().IsChildOf(scene().Find("HouseAds")));
    GameObject* skip = scene().Find("AdVideoClose");
    EXPECT_EQ(engine::PointerInput::HitTest(scene(), skip->worldRect().center()),
              skip->GetComponent<engine::Button>())
        << "the ad's own button is under the finger";
}

TEST_F(AdsOnPanelsTest, NextLevelShowsAnInterstitialOnlyOnceLevelThreeWasWon) {
    Win(2);
    // The waiting time is over here as well, so the missing win of level 3 is what holds the
    // interstitial back.
    Frames(Seconds(181));
    Tap("BtnNext");
    EXPECT_EQ(Showing(), "") << "level 3 was never won";
    EXPECT_FALSE(Shows("AdInter"));
    EXPECT_EQ(State(), E_FlowState::Play);

    Win(3);
    Frames(Seconds(181));
    Tap("BtnNext");
    EXPECT_EQ(Showing(), "inter");
    EXPECT_TRUE(Shows("AdInter"));
    EXPECT_EQ(PlayerData::instance()->CurLevelName(), "4") << "the next level started beneath it";
    // Game time is noted with the ad up and must not move until it is closed.
    const float time = engine::Time::time();
    Frames(Seconds(1));
    EXPECT_FLOAT_EQ(engine::Time::time(), time) << "the level waits for the ad";
    EXPECT_FALSE(Shows("AdInterClose")) << "the countdown runs";

    // 60 frames have passed and 66 more make 126, beyond the 120 after which the ad can be closed.
    Frames(Seconds(1.1f));
    Tap("AdInterClose");
    EXPECT_EQ(UntilResumed(), 2);
    Frames(1);
    EXPECT_GT(engine::Time::time(), time) << "the level goes on";
    EXPECT_EQ(State(), E_FlowState::Play);
}

TEST_F(AdsOnPanelsTest, ALostLevelShowsTheBannerUntilInterstitialsAreAllowed) {
    Lose();
    EXPECT_TRUE(Shows("AdBanner")) << "a fresh profile sees no interstitial";
    EXPECT_EQ(Showing(), "");
    // With no full-screen ad the game clock runs, and two seconds are enough for the failed panel
    // to come up.
    Frames(Seconds(2));
    EXPECT_EQ(Panel(), "FailedPanel");
    Tap("BtnFailedRestart");
    EXPECT_FALSE(Shows("AdBanner")) << "the restart hides it";

    AllowInterstitials();
    Lose();
    EXPECT_EQ(Showing(), "inter");
    EXPECT_FALSE(Shows("AdBanner"));
    // 126 frames are long enough for the ad's closing delay and would also have brought up the
    // failed panel, had its clock been running.
    Frames(Seconds(2.1f));
    EXPECT_NE(Panel(), "FailedPanel") << "the failed panel's wait stands still under the ad";
    Tap("AdInterClose");
    UntilResumed();
    Frames(Seconds(2));
    EXPECT_EQ(Panel(), "FailedPanel");

    // Hardly any game time has gone by since the interstitial, so this loss falls back to the
    // banner although level 3 is won.
    Tap("BtnFailedRestart");
    Lose();
    EXPECT_EQ(Showing(), "") << "within three minutes of the last one";
    EXPECT_TRUE(Shows("AdBanner"));
}

TEST_F(AdsOnPanelsTest, PausingShowsTheBannerAndPlayingOnHidesIt) {
    PlayLevel(LevelFromRows({"D....", ".....", "..H.."}, 0));
    Frames(Seconds(1));
    Tap("BtnPause");
    EXPECT_TRUE(Shows("AdBanner"));
    Tap("BtnContinue");
    EXPECT_FALSE(Shows("AdBanner"));
    // Pauses a second time to leave by the other way out, through the menu button.
    Tap("BtnPause");
    Tap("BtnPauseMenu");
    EXPECT_FALSE(Shows("AdBanner")) << "nor on the menu";
}
