/*
 * Tests the built-in house ads together with the manager and the view that draws them. Build
 * writes the settings file, makes the screen if wanted, then starts the manager and fetches its
 * provider. Loads are answered by a service that normally has its own thread, so results reach the
 * game through frames, and the tests count those frames. A test presses the view's close buttons
 * itself and reads the result from the view's texts and active objects, from the manager and from
 * the time scale.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "ads/AdManager.h"
#include "ads/AdSettings.h"
#include "ads/AdSettingsText.h"
#include "ads/HouseAdView.h"
#include "ads/HouseAdsProvider.h"
#include "game/data/StaticLanguage.h"
#include "game/player/PlayerData.h"
#include "platform/Assets.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "support/SyncedServiceRunner.h"
#include "support/TestWorld.h"

using engine::AdFormat;
using engine::GameObject;
using engine::Text;

namespace {

// The ads manager served by the house ads, on a screen of the few objects the tests read (texts and the two
// buttons that come and go). Loads take 0.5 s, an interstitial can be closed after 2 s, a video lasts 3 s.
class HouseAdsTest : public testing_support::EnglishTestWorld {
  protected:
    void Build(nlohmann::json patch = nlohmann::json::object(), bool withScreen = true) {
        nlohmann::json timings = {{"loadSeconds", 0.5}, {"closeAfterSeconds", 2.0}, {"videoSeconds", 3.0}};
        // The caller's "house" members win over the default times, and the times it does not name
        // stay: a patch with only failLoads keeps all three.
        timings.merge_patch(patch.value("house", nlohmann::json::object()));
        patch["house"] = timings;
        dir.Write("ads.json", testing_support::AdSettingsWith(patch));
        engine::Assets::Override(AdSettings::PATH, dir / "ads.json");
        // The screen is made before the manager starts. Without it `view` stays null, so a test
        // that passes false must not use it.
        if (withScreen) BuildScreen();
        scene().Create("Managers", nullptr, [](GameObject& m) { m.AddComponent<AdManager>(); });
        scene().RunPendingStarts();
        ads = AdManager::instance();
        house = dynamic_cast<HouseAdsProvider*>(ads->provider());
        // The cast gives null if the manager chose another provider. A failed ASSERT leaves Build
        // only, and the calling test goes on.
        ASSERT_NE(house, nullptr);
    }
    void BuildScreen() {
        scene().CreateUI("HouseAds", nullptr, [this](GameObject& root) {
            view = root.AddComponent<HouseAdView>();
            // Makes a child object with a Text on it and points the view's field at it.
            auto text = [&root](const std::string& name, engine::Ref<Text>& into) {
                into = engine::Ref<Text>(root.scene().CreateUI(name, &root)->AddComponent<Text>());
            };
            auto part = [&root](const std::string& name, engine::Ref<GameObject>& into) {
                GameObject* go = root.scene().CreateUI(name, &root);
                // Parts start inactive, so a part found active later was turned on by the view.
                go->SetActive(false);
                into = engine::Ref<GameObject>(go);
            };
            part("Banner", view->goBanner);
            part("Inter", view->goInter);
            part("Video", view->goVideo);
            part("InterClose", view->goInterClose);
            part("InterWait", view->goInterWait);
            text("BannerTag", view->txtBannerTag);
            text("BannerText", view->txtBanner);
            text("InterTag", view->txtInterTag);
            text("InterTitle", view->txtInterTitle);
            text("InterBody", view->txtInterBody);
            text("InterWaitText", view->txtInterWait);
            text("VideoTag", view->txtVideoTag);
            text("VideoTitle", view->txtVideoTitle);
            text("VideoTime", view->txtVideoTime);
            text("VideoClose", view->txtVideoClose);
        });
    }
    // Rounds to whole frames: 0.5 s gives 30, 2.9 s gives 174.
    static int Seconds(float s) { return static_cast<int>(s * 60.0f + 0.5f); }
    // Frames run until `done` (at most `limit`); the number run.
    template <class Fn>
    int FramesUntil(Fn done, int limit = 1000) {
        int n = 0;
        // `done` is asked before the first frame, so a condition that already holds gives 0. At
        // the limit it returns without failing, and the caller has to check the condition or the
        // count itself.
        while (!done() && n < limit) {
            Frames(1);
            ++n;
        }
        return n;
    }
    void WaitForLoads() {
        // Waits for the two full-screen ads only; the banner is not part of the condition.
        FramesUntil([this] { return ads->rewardBasedVideo->IsLoaded() && ads->interstitial->IsLoaded(); });
    }

    testing_support::TempDir dir;
    AdManager* ads = nullptr;
    HouseAdsProvider* house = nullptr;
    HouseAdView* view = nullptr;
};

}  // namespace

// Runs once at normal speed and once with time stopped, expecting the same count, because the next
// ad has to load even while the game is held still.
TEST_F(HouseAdsTest, ALoadTakesItsTimeInFramesEvenWhileGameTimeStandsStill) {
    for (float scale : {1.0f, 0.0f}) {
        SCOPED_TRACE(scale);
        engine::ResetAll();
        EnglishTestWorld::SetUp();
        Build();
        // Set after Build and before the first frame, so the whole load runs at this scale.
        engine::Time::timeScale(scale);
        EXPECT_NE(house->serviceThread(), std::this_thread::get_id()) << "a service thread of its own";
        const int frames = FramesUntil([this] { return ads->rewardBasedVideo->IsLoaded(); });
        // 30 frames of loading, and the service answers on the frame after the last.
        EXPECT_EQ(frames, Seconds(0.5f) + 1);
        EXPECT_TRUE(ads->interstitial->IsLoaded()) << "both loads started together";
        EXPECT_TRUE(ads->bannerView->IsLoaded());
    }
}

TEST_F(HouseAdsTest, WithoutAThreadTheServiceAnswersOnTheSameFrames) {
    // Where a video loads, pays and lets the game run again, frame by frame: a page without threads runs the
    // service only when the game thread waits for it, and must see the same frames as a thread does.
    struct Round {
        int loaded = 0;
        int paid = 0;
        int resumed = 0;
        // Compares all three frame counts, so one check below covers loading, payment and
        // resuming.
        bool operator==(const Round&) const = default;
    };
    auto play = [this](bool threaded) {
        engine::ResetAll();
        EnglishTestWorld::SetUp();
        // Installed after the reset and before Build, because the service starts with the manager.
        if (!threaded) testing_support::SyncedServiceRunner::Install();
        Build();
        // Proves the mode before anything is measured: without a thread the service reports the
        // game thread as its own.
        EXPECT_EQ(house->serviceThread() == std::this_thread::get_id(), !threaded);
        Round round;
        round.loaded = FramesUntil([this] { return ads->rewardBasedVideo->IsLoaded(); });
        int paid = 0;
        EXPECT_TRUE(ads->ShowReward([&paid] { ++paid; }));
        round.paid = FramesUntil([&paid] { return paid > 0; });
        // Pressed after the reward has come, so this is a video watched to its end and not a skip.
        view->BtnCloseVideo();
        round.resumed = FramesUntil([] { return engine::Time::timeScale() > 0.0f; });
        // One more second of frames, so that a second payment would have time to arrive before the
        // count is checked.
        Frames(Seconds(1));
        EXPECT_EQ(paid, 1);
        // Called in both modes; the runner must not stay in place for the next round.
        testing_support::SyncedServiceRunner::Uninstall();
        return round;
    };
    const Round threaded = play(true);
    const Round synced = play(false);
    // The threaded round is also held to fixed numbers, so two rounds that are wrong in the same
    // way do not pass: 30 + 1 = 31 frames to load and 2 to resume.
    EXPECT_EQ(threaded.loaded, Seconds(0.5f) + 1);
    EXPECT_EQ(threaded.resumed, 2);
    EXPECT_TRUE(synced == threaded) << "loaded " << synced.loaded << " / " << threaded.loaded << ", paid "
                                    << synced.paid << " / " << threaded.paid << ", resumed " << synced.resumed
                                    << " / " << threaded.resumed;
}

TEST_F(HouseAdsTest, LoadsToldToFailNeverLoadAndSaySo) {
    Build({{"house", {{"failLoads", true}}}});
    // Six times the loading time, long enough for a retry to show up as a second warning.
    Frames(Seconds(3));
    EXPECT_FALSE(ads->rewardBasedVideo->IsLoaded());
    EXPECT_FALSE(ads->interstitial->IsLoaded());
    EXPECT_FALSE(ads->ShowReward([] {}));
    ads->ShowBanner();
    // The banner was asked for, but its load failed too, so the view must not show it.
    EXPECT_FALSE(view->bannerShowing());
    for (const char* kind : {"banner", "interstitial", "rewarded video"})
        EXPECT_EQ(Warnings(std::string("house ads: the ") + kind + " of unit "), 1) << kind;
}

TEST_F(HouseAdsTest, AVideoWatchedToTheEndPaysWhileOpenThenClosesAndTheNextOneLoads) {
    Build();
    WaitForLoads();
    std::vector<std::thread::id> paid;
    ASSERT_TRUE(ads->ShowReward([&paid] { paid.push_back(std::this_thread::get_id()); }));
    EXPECT_EQ(view->showing(), HouseAdView::Showing::Video);
    // The time left is rounded up: 3 s at the start, and after 90 frames the 1.5 s left read "2
    // s".
    EXPECT_EQ(view->txtVideoTime->text(), "3 s");
    Frames(Seconds(1.5f));
    // Half of the 3 s video; 0.02 of it is 0.06 s, a little over three frames of slack.
    EXPECT_NEAR(view->videoProgress(), 0.5f, 0.02f);
    EXPECT_EQ(view->txtVideoTime->text(), "2 s");
    EXPECT_EQ(view->txtVideoClose->text(), "Skip, no reward");
    EXPECT_TRUE(paid.empty());

    // The view keeps counting although the game's time scale is 0, so running frames is enough to
    // reach the end.
    FramesUntil([&paid] { return !paid.empty(); });
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], std::this_thread::get_id()) << "handed to the game thread";
    // The slack is three frames, 0.05 s, which leaves room for the reward's way through the
    // service.
    EXPECT_NEAR(view->shownSeconds(), 3.0f, 3.0f / 60.0f);
    EXPECT_STREQ(ads->showingAd(), "reward") << "paid while the video is still open";
    EXPECT_EQ(view->txtVideoTitle->text(), "Reward earned!");
    EXPECT_EQ(view->txtVideoClose->text(), "Close");

    view->BtnCloseVideo();
    EXPECT_EQ(view->showing(), HouseAdView::Showing::None);
    // The view closes at once, but the game stays stopped until the notice has gone to the service
    // and come back.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    const int resumed = FramesUntil([] { return engine::Time::timeScale() > 0.0f; });
    EXPECT_EQ(resumed, 2) << "one frame for the notice to come back, one for the close to be taken";
    EXPECT_EQ(paid.size(), 1u);
    FramesUntil([this] { return ads->rewardBasedVideo->IsLoaded(); });
    EXPECT_TRUE(ads->rewardBasedVideo->IsLoaded()) << "the next video";
}

TEST_F(HouseAdsTest, SkippingTheVideoGivesUpTheReward) {
    Build();
    WaitForLoads();
    bool paid = false;
    ASSERT_TRUE(ads->ShowReward([&paid] { paid = true; }));
    // 174 of the video's 180 frames, so the skip comes just before the reward would be due.
    Frames(Seconds(2.9f));
    view->BtnCloseVideo();
    // Runs well past the point where the video would have ended, so a reward that was still on its
    // way would be seen.
    Frames(Seconds(2));
    EXPECT_FALSE(paid);
    EXPECT_STREQ(ads->showingAd(), "");
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(HouseAdsTest, TheInterstitialCanBeClosedOnlyOnceItsCountdownIsOver) {
    Build();
    WaitForLoads();
    PlayerData::instance()->SetLevelStar("3", 1);
    // Puts the last opening a full spacing before time 0, so the interstitial may show now without
    // 180 s of frames.
    ads->preShowAdTime = -AdManager::kInterSpacing;
    ASSERT_TRUE(ads->ShowInter());
    ASSERT_EQ(view->showing(), HouseAdView::Showing::Interstitial);
    EXPECT_EQ(view->txtInterWait->text(), "Close in 2");
    EXPECT_FALSE(view->goInterClose->activeSelf());
    EXPECT_TRUE(view->goInterWait->activeSelf());
    // Leaves 0.5 s of the 2 s, shown as 1 because the countdown rounds up as well.
    Frames(Seconds(1.5f));
    EXPECT_EQ(view->txtInterWait->text(), "Close in 1");
    // Both ways to close are tried before the countdown ends, and neither may have an effect.
    view->BtnCloseInter();
    Back();
    EXPECT_EQ(view->showing(), HouseAdView::Showing::Interstitial)
        << "neither the button nor the back key yet";

    // Completes the countdown: 90 + 30 frames are the 2 s after which closing is allowed.
    Frames(Seconds(0.5f));
    EXPECT_TRUE(view->closable());
    EXPECT_TRUE(view->goInterClose->activeSelf());
    EXPECT_FALSE(view->goInterWait->activeSelf());
    Back();
    EXPECT_EQ(view->showing(), HouseAdView::Showing::None) << "the back key closes it now";
    EXPECT_LE(FramesUntil([] { return engine::Time::timeScale() > 0.0f; }), 2) << "the game runs again";
}

TEST_F(HouseAdsTest, TheAdsReadInBothLanguages) {
    struct Case {
        StaticLanguage::LangType lang;
        bool testMode;
        const char* tag;
        const char* banner;
        const char* interTitle;
        const char* videoTitle;
        const char* wait;
    };
    // The first and last rows differ only in test mode, so they show that it changes the tag and
    // leaves the other texts alone. Each tag occurs once, which lets it name the case in the
    // trace.
    const Case cases[] = {
        {StaticLanguage::LangType::EN, false, "AD", "Collect coins, unlock new snakes!",
         "New snakes are waiting!", "Watch to the end to double your coins", "Close in 2"},
        {StaticLanguage::LangType::CN, false, "广告", "收集金币，解锁新的小蛇！", "新的小蛇在等你！",
         "看完视频，金币翻倍", "2 秒后可关闭"},
        {StaticLanguage::LangType::EN, true, "TEST AD", "Collect coins, unlock new snakes!",
         "New snakes are waiting!", "Watch to the end to double your coins", "Close in 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        engine::ResetAll();
        EnglishTestWorld::SetUp();
        // Comes after the reset and the English SetUp, and before Build, so the case's language is
        // the one the ads are made in.
        StaticLanguage::SetRunOverride(c.lang);
        Build({{"isTestModel", c.testMode}, {"test_deviceId", c.testMode ? "phone-7" : ""}});
        WaitForLoads();
        ads->ShowBanner();
        EXPECT_TRUE(view->bannerShowing());
        EXPECT_EQ(view->txtBannerTag->text(), c.tag);
        EXPECT_EQ(view->txtBanner->text(), c.banner);
        // Shown on the ad itself and not through ShowInter, so no win on level 3 and no spacing is
        // needed.
        ads->interstitial->Show();
        EXPECT_EQ(view->txtInterTag->text(), c.tag);
        EXPECT_EQ(view->txtInterTitle->text(), c.interTitle);
        EXPECT_FALSE(view->txtInterBody->text().empty());
        EXPECT_EQ(view->txtInterWait->text(), c.wait);
        // 126 frames, just past the 120 after which BtnCloseInter takes effect.
        Frames(Seconds(2.1f));
        view->BtnCloseInter();
        // Gives the close notice its two frames before the next full-screen ad is asked for.
        Frames(2);
        ASSERT_TRUE(ads->ShowReward([] {}));
        EXPECT_EQ(view->txtVideoTag->text(), c.tag);
        EXPECT_EQ(view->txtVideoTitle->text(), c.videoTitle);
    }
}

// The manager's request is not lost when the banner is still loading: it shows once loaded, with
// no second ShowBanner call. HideBanner must then turn its object off again.
TEST_F(HouseAdsTest, ABannerAskedForBeforeItLoadedShowsOnceItHas) {
    Build();
    ads->ShowBanner();
    EXPECT_FALSE(view->bannerShowing());
    FramesUntil([this] { return ads->bannerView->IsLoaded(); });
    EXPECT_TRUE(view->bannerShowing());
    EXPECT_TRUE(view->goBanner->activeSelf());
    ads->HideBanner();
    EXPECT_FALSE(view->goBanner->activeSelf());
}

TEST_F(HouseAdsTest, WithNoScreenToShowOnAFullScreenAdClosesAtOnce) {
    Build(nlohmann::json::object(), false);
    WaitForLoads();
    // The showing still counts as started, so the close has to come back as for any other ad, or
    // time would stay at 0.
    ASSERT_TRUE(ads->ShowReward([] {}));
    EXPECT_EQ(Warnings("house ads: no screen to show the rewarded video on"), 1);
    Frames(2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "the game is not held by an ad no one can close";
}

TEST_F(HouseAdsTest, AnAdDestroyedBeforeItsNoticesArriveHearsNothing) {
    Build();
    // Made directly on the provider, so the manager has no part in it and the counter below hears
    // this ad alone.
    std::shared_ptr<engine::Ad> ad = house->Create(AdFormat::Interstitial, "house/test/interstitial");
    int closes = 0;
    ad->onClosed += [&closes] { ++closes; };
    ad->Load({});
    // Destroyed before a frame has run, while the load is still under way, so its answer comes due
    // for an ad that is gone.
    ad->Destroy();
    // Twice the loading time, so the answer would have arrived by now.
    Frames(Seconds(1));
    EXPECT_FALSE(ad->IsLoaded());
    // Showing a destroyed ad must neither put it on screen nor raise a close.
    ad->Show();
    Frames(2);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(view->showing(), HouseAdView::Showing::None);
}

TEST_F(HouseAdsTest, AnAdComesOverScreensMadeAfterItsOwn) {
    Build();
    WaitForLoads();
    struct Case {
        const char* name;
        void (*show)(AdManager&);
    };
    // Both cases run in one world with no reset, so the video is shown while the banner is still
    // up.
    const Case cases[] = {
        {"banner", [](AdManager& a) { a.ShowBanner(); }},
        {"video", [](AdManager& a) { a.ShowReward([] {}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene().CreateUI(std::string("Later_") + c.name);
        // Makes sure the new screen really lies on top first; otherwise the check after showing
        // would pass even if the ad had not moved.
        ASSERT_NE(scene().GetRoot(scene().rootCount() - 1), &view->gameObject());
        c.show(*ads);
        // Roots later in the list are drawn over earlier ones, so the view has to move to the last
        // place each time an ad shows.
        EXPECT_EQ(scene().GetRoot(scene().rootCount() - 1), &view->gameObject()) << "drawn last";
    }
}
