/*
 * Drives the ads manager frame by frame and checks what a player would notice: the time scale, the
 * music, the banner and the rewards paid. A test sets failLoads or adSettings first if it needs
 * them, then calls Build, which starts the components and, with usable settings, the factory that
 * fills `fake` and `settings`. After that it acts through `ads` and `flow`, queues closes and
 * rewards on the fake, and runs frames so that Poll raises them. Tests that loop over cases reset
 * the engine and call SetUp again for each case, because gtest runs SetUp once per test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdListener.h"
#include "ads/AdManager.h"
#include "ads/AdSettings.h"
#include "ads/AdSettingsText.h"
#include "ads/FakeAdsProvider.h"
#include "framework/SoundManager.h"
#include "game/flow/FlowManager.h"
#include "game/player/PlayerData.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "support/TestWorld.h"

using engine::AdFormat;
using testing_support::FakeAdsProvider;

namespace {

// The flow, the ads manager and its listener, and a sound manager playing music, served by a fake ads
// service that the test drives. Frames are 1/60 s.
class AdManagerTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        // Cleared because looping tests call SetUp again after a reset, when the pointer would
        // still name the provider of the case before.
        fake = nullptr;
        AdManager::SetProviderFactory([this](const AdSettings& s) {
            settings = s;
            auto p = std::make_unique<FakeAdsProvider>();
            // Copied once, when the provider is made, so a test has to set failLoads before Build;
            // a later change does not reach the fake.
            p->failLoads = failLoads;
            // A plain pointer kept for the test; ownership goes to the caller of the factory with
            // the returned unique_ptr.
            fake = p.get();
            return p;
        });
    }

    // Builds the scene (settings are read now) and starts the music; the flow is left in Menu.
    void Build() {
        // With adSettings left empty there is no override, and the settings come from wherever
        // AdSettings::PATH leads by default.
        if (!adSettings.empty()) {
            dir.Write("ads.json", adSettings);
            engine::Assets::Override(AdSettings::PATH, dir / "ads.json");
        }
        scene().Create("Managers", nullptr, [](engine::GameObject& m) {
            m.AddComponent<FlowManager>();
            m.AddComponent<AdManager>();
            m.AddComponent<AdListener>();
            auto* sound = m.AddComponent<QxTool::SoundManager>();
            auto clip = std::make_shared<engine::AudioClip>();
            clip->name = "tune";
            clip->sampleRate = 1000;
            // 60000 samples at 1000 a second give a minute of sound on one channel; the music is
            // also started with `true` below, and the tests read whether it plays from isPlaying.
            clip->samples.assign(60000, 0.1f);
            sound->musics = {clip};
        });
        scene().RunPendingStarts();
        QxTool::SoundManager::PlayMusic("tune", true);
        flow = FlowManager::instance();
        ads = AdManager::instance();
        // Reset here because a looping test builds several worlds with one fixture object, and
        // each new flow needs its own subscription.
        eventOnUpdates = 0;
        flow->eventOnUpdate += [this] { ++eventOnUpdates; };
    }

    // Frames for a time in seconds, rounded to the nearest: 181 s gives 10860. Adding 0.5 keeps a
    // product that lands just under a whole number from losing a frame in the cast.
    static int Seconds(float s) { return static_cast<int>(s * 60.0f + 0.5f); }
    // Zero stars is the lowest result, and the tests below expect it to count as a win.
    static void WinLevel3() { PlayerData::instance()->SetLevelStar("3", 0); }
    static bool MusicPlaying() {
        QxTool::SoundManager* sound = QxTool::SoundManager::instance();
        return sound && sound->music && sound->music->isPlaying();
    }
    // These three look up the newest ad at each call, so after a close Inter() can be another
    // object than before. They dereference the result, so they need a running fake that has made
    // an ad of that format.
    FakeAdsProvider::FakeAd& Banner() { return *fake->Latest(AdFormat::Banner); }
    FakeAdsProvider::FakeAd& Inter() { return *fake->Latest(AdFormat::Interstitial); }
    FakeAdsProvider::FakeAd& Video() { return *fake->Latest(AdFormat::RewardedVideo); }
    // The player closes the open ad of `format`: the service tells at the next frame's Poll, and the game
    // runs again from the frame after.
    void CloseAndResume(AdFormat format) {
        fake->Close(format);
        // Two frames: the first raises the close in Poll, the second lets the manager take it and
        // restore the time scale.
        Frames(2);
    }

    testing_support::TempDir dir;
    std::string adSettings;
    bool failLoads = false;
    FakeAdsProvider* fake = nullptr;
    AdSettings settings;
    FlowManager* flow = nullptr;
    AdManager* ads = nullptr;
    int eventOnUpdates = 0;
};

}  // namespace

// Everything here is read straight after Build, before any frame runs: the fake finishes a load
// inside Load, so the loaded flags are already set.
TEST_F(AdManagerTest, AtStartTheBannerLoadsHiddenAndAnInterstitialAndTheVideoLoad) {
    Build();
    EXPECT_EQ(fake->appId, settings.appId);
    EXPECT_EQ(Banner().unit, settings.bannerId);
    EXPECT_EQ(Banner().loads, 1);
    EXPECT_FALSE(Banner().visible);
    EXPECT_EQ(Inter().unit, settings.interId);
    EXPECT_TRUE(Inter().loaded);
    EXPECT_EQ(Video().unit, settings.rewardId);
    EXPECT_TRUE(Video().loaded);
    EXPECT_TRUE(Banner().lastRequest.testDevices.empty()) << "a plain request outside test mode";
    EXPECT_STREQ(ads->showingAd(), "");
}

TEST_F(AdManagerTest, TestModeUsesTheTestUnitsAndRegistersTheTestDevice) {
    struct Case {
        const char* name;
        bool testMode;
        const char* device;
        bool unitsReplaced;
        std::vector<std::string> devices;
    };
    // The last case separates the two settings: test mode alone swaps the units, while a device is
    // registered only if its id is not empty. The first shows that an id without test mode has no
    // effect.
    const Case cases[] = {
        {"plain", false, "phone-7", false, {}},
        {"test mode with a device", true, "phone-7", true, {"phone-7"}},
        {"test mode without a device", true, "", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ResetAll();
        SetUp();
        // Has to come before Build, which writes this text to the file the manager reads.
        adSettings =
            testing_support::AdSettingsWith({{"isTestModel", c.testMode}, {"test_deviceId", c.device}});
        Build();
        EXPECT_EQ(Banner().unit, c.unitsReplaced ? settings.testBannerId : settings.bannerId);
        EXPECT_EQ(Inter().unit, c.unitsReplaced ? settings.testInterId : settings.interId);
        EXPECT_EQ(Video().unit, c.unitsReplaced ? settings.testRewardId : settings.rewardId);
        for (auto* ad : {&Banner(), &Inter(), &Video()})
            EXPECT_EQ(ad->lastRequest.testDevices, c.devices) << ad->unit;
    }
}

// Each case changes one condition of the interstitial, so a refusal can be traced to that
// condition. The times lie one second either side of the 180 s limit.
TEST_F(AdManagerTest, AnInterstitialNeedsLevelThreeWonAndThreeMinutesOfGameTimeAndALoadedAd) {
    struct Case {
        const char* name;
        bool level3Won;
        const char* otherLevelWon;
        float seconds;
        bool loaded;
        bool shown;
    };
    const Case cases[] = {
        {"a fresh profile, long after the start", false, nullptr, 181, true, false},
        {"levels 1, 2 and 4 won but not 3", false, "4", 181, true, false},
        {"level 3 won, at the start", true, nullptr, 0, true, false},
        {"level 3 won, 179 s after the start", true, nullptr, 179, true, false},
        {"level 3 won, 181 s after the start", true, nullptr, 181, true, true},
        {"level 3 won, 181 s, nothing loaded", true, nullptr, 181, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ResetAll();
        SetUp();
        // Set between SetUp and Build, since the ads load as the manager starts and the fake takes
        // the flag when it is made.
        failLoads = !c.loaded;
        Build();
        if (c.level3Won) WinLevel3();
        // Three stars on levels 1, 2 and 4 show that neither the number of wins nor a later level
        // stands in for level 3.
        if (c.otherLevelWon)
            for (const char* level : {"1", "2", c.otherLevelWon})
                PlayerData::instance()->SetLevelStar(level, 3);
        Frames(Seconds(c.seconds));
        EXPECT_EQ(ads->ShowInter(), c.shown);
        EXPECT_EQ(Inter().open, c.shown);
        EXPECT_STREQ(ads->showingAd(), c.shown ? "inter" : "");
        // A refused showing must leave the time scale at 1; one that opened must have stopped the
        // game already, before another frame runs.
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.shown ? 0.0f : 1.0f);
    }
}

// Runs the same timeline for both kinds, because a video also sets preShowAdTime and so puts off
// the next interstitial.
TEST_F(AdManagerTest, TheSpacingCountsFromTheOpeningOfTheLastFullScreenAdOfEitherKind) {
    for (AdFormat first : {AdFormat::Interstitial, AdFormat::RewardedVideo}) {
        SCOPED_TRACE(engine::ToString(first));
        engine::ResetAll();
        SetUp();
        Build();
        WinLevel3();
        // Gets past the first spacing, which counts from the start of the game, so that the
        // interstitial can open.
        Frames(Seconds(181));
        if (first == AdFormat::Interstitial)
            ASSERT_TRUE(ads->ShowInter());
        else
            ASSERT_TRUE(ads->ShowReward([] {}));
        EXPECT_FLOAT_EQ(ads->preShowAdTime, engine::Time::time());
        // Time stands still while the ad is open: this does not count.
        Frames(Seconds(300));
        CloseAndResume(first);
        Frames(Seconds(178));
        EXPECT_FALSE(ads->ShowInter()) << "179 s after the last opening";
        Frames(Seconds(2));
        // Needs a loaded ad as well as the time. After an interstitial that is the replacement
        // loaded on the close; after a video it is still the one loaded at the start.
        EXPECT_TRUE(ads->ShowInter()) << "181 s after";
    }
}

TEST_F(AdManagerTest, TimeStandsStillWhileAnAdIsOpenAndRunsAgainOneFrameAfterItsClose) {
    Build();
    // Build leaves the flow in Menu, where the update event would not show whether the ad stops
    // play.
    flow->Continue();
    Frames(10);
    ASSERT_EQ(eventOnUpdates, 10);
    ASSERT_TRUE(MusicPlaying());

    ASSERT_TRUE(ads->ShowReward([] {}));
    // Taken right after the opening, as the reference for the two seconds of frames that must not
    // move game time.
    const float time = engine::Time::time();
    Frames(Seconds(2));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::time(), time) << "game time stands still";
    EXPECT_EQ(eventOnUpdates, 10) << "the game does not advance";
    EXPECT_FALSE(MusicPlaying()) << "the music pauses";

    // Only queued here. The next Poll raises it and the manager sets callMethodOnCloseAd; the
    // frame after that takes the flag and starts time again.
    fake->Close(AdFormat::RewardedVideo);
    Frames(1);
    EXPECT_TRUE(ads->callMethodOnCloseAd) << "the close notice came in on this frame";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f) << "and is taken on the next";
    Frames(1);
    EXPECT_FALSE(ads->callMethodOnCloseAd) << "consumed while the time scale was still 0";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(MusicPlaying()) << "the music goes on";
    EXPECT_STREQ(ads->showingAd(), "");
    // Counted afresh after the resume, so the test does not depend on whether the frame that took
    // the close also sent an update.
    const int updates = eventOnUpdates;
    Frames(1);
    EXPECT_EQ(eventOnUpdates, updates + 1) << "the game runs again";
    EXPECT_GT(engine::Time::time(), time);
}

// The handler records the thread it runs on at each call, so the size of the list counts payments
// and its entries show where they ran.
TEST_F(AdManagerTest, TheRewardRunsOnTheGameThreadAndPaysOncePerVideo) {
    Build();
    std::vector<std::thread::id> paidOn;
    auto pay = [&paidOn] { paidOn.push_back(std::this_thread::get_id()); };
    ASSERT_TRUE(ads->ShowReward(pay));
    fake->Reward();
    // Both reports are raised in one Poll, and the fake does not check that the ad is open or
    // already paid, so paying once rests on the manager.
    fake->Reward();  // a service that reports it twice
    Frames(1);
    ASSERT_EQ(paidOn.size(), 1u);
    EXPECT_EQ(paidOn[0], std::this_thread::get_id());
    CloseAndResume(AdFormat::RewardedVideo);
    fake->Reward();  // late, after the close
    Frames(1);
    EXPECT_EQ(paidOn.size(), 1u);

    // The video ad is one object loaded again, so its own counter reaches 2; a closed interstitial
    // is replaced by a new object instead.
    EXPECT_EQ(Video().loads, 2) << "the next video loads on the close";
    ASSERT_TRUE(ads->ShowReward(pay));
    fake->Reward();
    Frames(1);
    EXPECT_EQ(paidOn.size(), 2u) << "the next video pays again";
    CloseAndResume(AdFormat::RewardedVideo);

    // The third showing gets no Reward call, only a close, so the count has to stay at 2.
    ASSERT_TRUE(ads->ShowReward(pay));
    CloseAndResume(AdFormat::RewardedVideo);
    EXPECT_EQ(paidOn.size(), 2u) << "a video closed before its end pays nothing";
    EXPECT_EQ(ads->eventCurReward != nullptr, true) << "the handler stays until the next showing";
}

TEST_F(AdManagerTest, AClosedInterstitialIsReplacedByANewOneThatLoads) {
    Build();
    WinLevel3();
    Frames(Seconds(181));
    // The fake keeps each ad it made in `made`, so this pointer stays valid after the manager has
    // let the ad go.
    FakeAdsProvider::FakeAd* first = &Inter();
    ASSERT_TRUE(ads->ShowInter());
    CloseAndResume(AdFormat::Interstitial);
    EXPECT_TRUE(first->destroyed);
    EXPECT_NE(&Inter(), first);
    EXPECT_EQ(ads->interstitial.get(), &Inter());
    EXPECT_TRUE(Inter().loaded);
}

TEST_F(AdManagerTest, WithNothingLoadedNoFullScreenAdShowsAndPlayGoesOn) {
    // Makes the loads fail from the start, leaving the level 3 win and the 181 s satisfied, so the
    // missing ad is the only reason for the refusal.
    failLoads = true;
    Build();
    WinLevel3();
    flow->Continue();
    Frames(Seconds(181));
    EXPECT_FALSE(ads->ShowInter());
    bool paid = false;
    EXPECT_FALSE(ads->ShowReward([&paid] { paid = true; }));
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    const int updates = eventOnUpdates;
    Frames(1);
    EXPECT_EQ(eventOnUpdates, updates + 1);
    flow->Failed();
    // The fake sets `visible` in Show without looking at `loaded`, so this tells that the manager
    // asked for the banner, not that the banner had loaded.
    EXPECT_TRUE(Banner().visible) << "the banner instead of the interstitial";
    // One load after 181 s of frames: the manager does not try again on a timer.
    EXPECT_EQ(Inter().loads, 1) << "a failed load waits for the next close";
    EXPECT_FALSE(paid);
}

TEST_F(AdManagerTest, OneFullScreenAdAtATime) {
    Build();
    WinLevel3();
    Frames(Seconds(181));
    ASSERT_TRUE(ads->ShowInter());
    EXPECT_FALSE(ads->ShowReward([] {}));
    EXPECT_FALSE(Video().open);
    CloseAndResume(AdFormat::Interstitial);

    // Takes the spacing out of play. The interstitial opened a moment ago would otherwise block
    // the next one by itself, and the refusal below would not prove that the open video is the
    // reason.
    ads->preShowAdTime = -AdManager::kInterSpacing;
    ASSERT_TRUE(ads->ShowReward([] {}));
    EXPECT_FALSE(ads->ShowInter());
    EXPECT_FALSE(Inter().open);
    CloseAndResume(AdFormat::RewardedVideo);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f) << "one close, and the game runs";
}

TEST_F(AdManagerTest, TheFlowStatesShowAndHideTheBannerAndALostLevelAsksForAnInterstitial) {
    struct Case {
        const char* name;
        bool interAllowed;
        void (*to)(FlowManager&);
        bool banner;
        bool inter;
    };
    // No row expects the banner and an interstitial together: a lost level shows the interstitial
    // if it may, and the banner otherwise. The lambdas capture nothing, so they convert to the
    // plain function pointer `to`.
    const Case cases[] = {
        {"pause", false, [](FlowManager& f) { f.Pause(); }, true, false},
        {"play after a pause", false,
         [](FlowManager& f) {
             f.Pause();
             f.Continue();
         },
         false, false},
        {"menu after a pause", false,
         [](FlowManager& f) {
             f.Pause();
             f.BackToMenu();
         },
         false, false},
        {"reset after a pause", false,
         [](FlowManager& f) {
             f.Pause();
             f.ResetLevel();
         },
         false, false},
        {"lost, no interstitial allowed", false, [](FlowManager& f) { f.Failed(); }, true, false},
        {"lost, interstitial allowed", true, [](FlowManager& f) { f.Failed(); }, false, true},
        {"won after a lost level: the banner stays", false,
         [](FlowManager& f) {
             f.Failed();
             f.Success();
         },
         true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ResetAll();
        SetUp();
        Build();
        PlayerData::instance()->CurLevelName("1");
        // The other cases run no frames and have no win on level 3, so there a lost level cannot
        // open an interstitial.
        if (c.interAllowed) {
            WinLevel3();
            Frames(Seconds(181));
        }
        // Puts each case into play first, so the banner seen at the end comes from the steps of
        // the case.
        flow->Continue();
        c.to(*flow);
        EXPECT_EQ(Banner().visible, c.banner);
        EXPECT_EQ(Inter().open, c.inter);
    }
}

TEST_F(AdManagerTest, AnAdThatClosesWhileTheGameIsPausedLeavesItPaused) {
    Build();
    flow->Continue();
    ASSERT_TRUE(ads->ShowReward([] {}));
    // Paused while the video is open, so two things hold the game at once: the time scale, which
    // the manager restores on the close, and the flow state, which it must not touch.
    flow->Pause();
    EXPECT_TRUE(Banner().visible);
    CloseAndResume(AdFormat::RewardedVideo);
    // The time scale is back at 1 even though the game is paused; what keeps the updates from
    // coming is the Pause state.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(MusicPlaying());
    EXPECT_EQ(flow->curState, E_FlowState::Pause);
    EXPECT_TRUE(Banner().visible) << "still paused";
    const int updates = eventOnUpdates;
    Frames(10);
    EXPECT_EQ(eventOnUpdates, updates) << "nothing moves until the player goes on";
    flow->Continue();
    EXPECT_FALSE(Banner().visible);
    Frames(1);
    EXPECT_EQ(eventOnUpdates, updates + 1);
}

// Covers settings that parse but lack a required value and text that does not parse. Both must end
// in one error and no provider, with the calls on the manager still allowed.
TEST_F(AdManagerTest, WithoutUsableSettingsTheGameRunsWithoutAds) {
    struct Case {
        const char* name;
        std::string settings;
        const char* error;
    };
    const Case cases[] = {
        {"no app id", testing_support::AdSettingsWith({{"appId", ""}}), "field \"appId\" must not be empty"},
        {"not JSON", "{ads", "the text is not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ResetAll();
        SetUp();
        adSettings = c.settings;
        Build();
        // `fake` is set only inside the factory, so null means the factory did not run. Banner(),
        // Inter() and Video() cannot be used in this test for the same reason.
        EXPECT_EQ(fake, nullptr) << "no service started";
        EXPECT_EQ(Errors(c.error), 1);
        EXPECT_FALSE(ads->ShowInter());
        EXPECT_FALSE(ads->ShowReward([] {}));
        ads->ShowBanner();
        // A lost level normally asks for an ad; with no service it must neither open one nor stop
        // time.
        flow->Failed();
        Frames(2);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    }
}
