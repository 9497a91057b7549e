#include <gtest/gtest.h>

#include <string>

#include "ads/AdManager.h"
#include "app/GameApp.h"
#include "game/board/LevelProof.h"
#include "game/data/StaticResLevel.h"
#include "game/flow/FlowManager.h"
#include "game/flow/HintRoute.h"
#include "game/player/PlayerData.h"
#include "game/snake/SnakeHead.h"
#include "platform/Application.h"
#include "platform/GameObject.h"
#include "support/GameWorld.h"
#include "ui/UIHintPanel.h"
#include "ui/UIPanelManager.h"

using engine::GameObject;

// The hint's route in the real game scene, on the shipped level 2 ("Level1_3") and its proof: the keys
// 1:W 105:A 131:W 144:D win it with three stars on frame 169.
namespace {

constexpr int kLevel = 2;
constexpr int kRouteFrames = 169;

class HintPanelTest : public testing_support::GameWorld {
  protected:
    void SetUp() override {
        GameWorld::SetUp();
        WatchLifecycle();
        proof = LevelProof::Of(*StaticResLevel::GetModel(std::to_string(kLevel)));
        ASSERT_NE(proof, nullptr);
    }
    // The route asked for: its scene is built at the end of the next frame.
    void StartRoute() {
        HintRoute::Request(kLevel, *proof);
        Frames(1);
        ASSERT_TRUE(HintRoute::running());
        ASSERT_EQ(Panel(), "HintPanel");
    }
    // Frames until the route has run `frame` of its own.
    void RouteTo(int frame) {
        RunUntil([&] { return HintRoute::framesRun() >= frame; }, 2000);
        ASSERT_EQ(HintRoute::framesRun(), frame);
    }

    const LevelProof* proof = nullptr;
};

}  // namespace

TEST_F(HintPanelTest, TheArrowShowsEachTurnAMomentBeforeItsKeyAndGoesOnceTheHeadHasTurned) {
    StartRoute();
    GameObject* arrow = scene().FindIncludingInactive("HintArrow");
    ASSERT_NE(arrow, nullptr);
    RouteTo(40);
    EXPECT_FALSE(arrow->activeInHierarchy()) << "the next key (A on frame 105) is far";
    RouteTo(105 - UIHintPanel::kLeadFrames);
    EXPECT_TRUE(arrow->activeInHierarchy()) << "west comes";
    EXPECT_FLOAT_EQ(arrow->Find("Icon")->localRotation(), 90.0f);
    RouteTo(125);
    EXPECT_EQ(head().curDir, AxisDir::WEST);
    EXPECT_TRUE(arrow->activeInHierarchy()) << "north (131) is near and shown";
    EXPECT_FLOAT_EQ(arrow->Find("Icon")->localRotation(), 0.0f);
    RouteTo(kRouteFrames);
    Frames(1);
    EXPECT_FALSE(arrow->activeInHierarchy()) << "the route is over";
}

TEST_F(HintPanelTest, ARoutePausedByTheAppGoingAwayWaitsOnItsOwnPanelAndStillEndsWithThreeStars) {
    StartRoute();
    RouteTo(60);
    engine::Application::onPause().Raise(true);
    Frames(90);
    EXPECT_EQ(flow().curState, E_FlowState::Pause);
    EXPECT_EQ(Panel(), "HintPanel");
    EXPECT_TRUE(Shows("BtnHintContinue"));
    EXPECT_FALSE(Shows("BtnContinue")) << "not the pause panel, whose buttons would act on the route";
    EXPECT_EQ(HintRoute::framesRun(), 60) << "the route stands still";

    Tap("BtnHintContinue");
    Frames(1);
    EXPECT_EQ(flow().curState, E_FlowState::Play);
    EXPECT_EQ(Panel(), "HintPanel") << "the HUD does not come back";
    EXPECT_FALSE(Shows("BtnHintContinue"));
    RunUntil([&] { return flow().curState != E_FlowState::Play; }, 400);
    EXPECT_EQ(flow().curState, E_FlowState::Success);
    EXPECT_EQ(HintRoute::stars(), 3);
    EXPECT_EQ(HintRoute::framesRun(), kRouteFrames);
    Frames(150);
    EXPECT_TRUE(Shows("BtnHintPlay")) << "its stars shown, a tap plays";
    EXPECT_EQ(Panel(), "HintPanel");
    EXPECT_FALSE(Shows("BtnNext"))
        << "no success panel with its offer and next level, whose show is over by now";
}

TEST_F(HintPanelTest, NoInterstitialOpensDuringTheRoute) {
    StartRoute();
    // An interstitial that could show by every other rule: loaded, its spacing over, the third level won.
    PlayerData::instance()->SetLevelStar("3", 3);
    AdManager* ads = AdManager::instance();
    ads->preShowAdTime = -AdManager::kInterSpacing;
    RunUntil([&] { return ads->interstitial && ads->interstitial->IsLoaded(); }, 300);
    ASSERT_TRUE(ads->interstitial->IsLoaded());
    EXPECT_FALSE(ads->ShowInter());
    EXPECT_STREQ(ads->showingAd(), "");
}

TEST_F(HintPanelTest, TheSpacingOfInterstitialsGoesOnAcrossTheScenesTheHintBuilds) {
    // The hint's video opened (and closed) a moment ago: three minutes must pass from its opening before an
    // interstitial, in the route's scene and in the player's level after it alike.
    Frames(600);
    AdManager::instance()->OnAdOpening();
    const float opened = AdManager::instance()->preShowAdTime;
    AdManager::instance()->OnAdClose();
    ASSERT_GT(opened, 9.0f);
    StartRoute();
    EXPECT_EQ(AdManager::instance()->preShowAdTime, opened);
    HintRoute::RequestPlay();
    Frames(1);
    ASSERT_FALSE(HintRoute::running());
    EXPECT_EQ(AdManager::instance()->preShowAdTime, opened);
}

TEST_F(HintPanelTest, AnotherStartOfALevelLeavesTheRouteForThePlayersLevel) {
    // The route's scene plays its route only: a level started there (the debug panel's list, say), a restart
    // or the way to the menu leaves it, and the player's profile is back.
    struct Case {
        const char* what;
        void (*act)(FlowManager&);
        const char* panel;
        const char* level;
    };
    const Case cases[] = {
        {"another level", [](FlowManager& f) { f.PlayLevel(5); }, "GamePlayPanel", "5"},
        {"a restart", [](FlowManager& f) { f.ReStart(); }, "GamePlayPanel", "2"},
        {"the menu", [](FlowManager& f) { f.BackToMenu(); }, "UILevelCtrl", "2"},
    };
    PlayerData::instance()->AddCoin(25);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartRoute();
        RouteTo(20);
        c.act(flow());
        EXPECT_TRUE(HintRoute::running()) << "until the end of the frame";
        Frames(1);
        EXPECT_FALSE(HintRoute::running());
        EXPECT_EQ(Panel(), c.panel);
        EXPECT_EQ(PlayerData::instance()->CurLevelName(), c.level);
        EXPECT_EQ(PlayerData::instance()->Coin(), 25);
    }
}
