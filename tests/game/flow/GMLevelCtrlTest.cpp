/*
 * Works the debug level panel by taps and the back key, then reads the outcome from the flow, the
 * profile and the panels on show. The fixture opens the drawer first, so each test starts with the
 * rows and buttons within reach. Starting a level hides the panel, and leaving the play state
 * brings it back.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/StaticResLevel.h"
#include "game/flow/FlowManager.h"
#include "game/flow/GM_Level.h"
#include "game/flow/GM_LevelCtrl.h"
#include "game/player/PlayerData.h"
#include "game/snake/SnakeHead.h"
#include "platform/GameObject.h"
#include "support/MenuWorld.h"

namespace {

// The real scene built as --debug builds it: the debug level panel beside the menus, its drawer open.
class GMLevelCtrlTest : public testing_support::MenuWorld {
  protected:
    void SetUp() override {
        // Has to be set before the base SetUp, which builds the scene with or without the debug
        // panel.
        debug = true;
        MenuWorld::SetUp();
        Frames(1);
        ASSERT_TRUE(Tap("GM_Toggle"));
    }
    bool PanelShows() { return Shows("GM_LevelCtrl"); }
};

}  // namespace

TEST_F(GMLevelCtrlTest, ARowPerLevelTellsItsIdAssetAndStoredStars) {
    auto* ctrl = Obj("GM_LevelCtrl")->GetComponent<GM_LevelCtrl>();
    ASSERT_EQ(ctrl->levels.size(), static_cast<size_t>(StaticResLevel::instance()->Count()));
    EXPECT_FALSE(ctrl->prbLevel->gameObject().activeSelf()) << "the row template is put away";
    const ModelResLevel* first = StaticResLevel::GetModel("1");
    EXPECT_EQ(TextOf("GM_Level_1/Info"), "关卡id：1\n" + first->Res() + "\n得分-1") << "never won";
    // Level 7 is played but the row of level 1 is checked, so the refresh must reach rows other
    // than that of the level just left.
    Profile().SetLevelStar("1", 2);
    PlayLevel(kOpen, 7);
    flow().BackToMenu();
    EXPECT_EQ(TextOf("GM_Level_1/Info"), "关卡id：1\n" + first->Res() + "\n得分2")
        << "refreshed on leaving play";
}

TEST_F(GMLevelCtrlTest, ARowStartsItsLevelWhateverTheLockWithALongerSnake) {
    // The lock is confirmed first; otherwise the tap would prove nothing about passing over it.
    ASSERT_FALSE(Profile().IsUnlockSmall(2, 3));
    ASSERT_TRUE(Tap("GM_Level_13"));
    EXPECT_EQ(State(), E_FlowState::Play);
    EXPECT_EQ(Profile().CurLevelName(), "13");
    EXPECT_EQ(flow().CurBigNum, 2);
    EXPECT_EQ(flow().CurSmallNum, 3);
    EXPECT_GE(head().extendCount, 10) << "ten more segments on the way";
    EXPECT_FALSE(PanelShows()) << "the panel keeps out of play";
    EXPECT_EQ(Panel(), "GamePlayPanel");
    EXPECT_FALSE(Shows("UILevelCtrl/Content"));
}

TEST_F(GMLevelCtrlTest, TheButtonsGiveTwoHundredCoinsAndWinTheRunningLevelWithThreeStars) {
    ASSERT_TRUE(Tap("GM_Coin100"));
    EXPECT_EQ(Profile().Coin(), 200);

    PlayLevel(kOpen, 4);
    ASSERT_FALSE(PanelShows());
    // The button is out of reach during play, so the win is given from the paused state.
    ASSERT_TRUE(Tap("BtnPause"));
    ASSERT_TRUE(PanelShows()) << "back in a state that is not play";
    int starEvents = 0;
    // Counts only events that carry exactly 3, so smaller counts announced on the way would not
    // disturb the check.
    flow().eventOnStarAdd += [&](int n) { starEvents += n == 3; };
    ASSERT_TRUE(Tap("GM_ClearCurLevel"));
    EXPECT_EQ(State(), E_FlowState::Success);
    EXPECT_EQ(starEvents, 1);
    EXPECT_EQ(Profile().GetLevelStar("4"), 3);
    EXPECT_TRUE(Shows("SuccessPanel/Content")) << "the success panel shows";
    EXPECT_TRUE(PanelShows());
}

TEST_F(GMLevelCtrlTest, TheBackKeyOnTheOpenDrawerClosesItAloneThenAsksBeforeQuitting) {
    ASSERT_TRUE(Shows("GM_Drawer"));
    // One press serves one layer: the open drawer uses it up, and the menu below must not act on
    // the same press.
    Back();
    EXPECT_FALSE(Shows("GM_Drawer")) << "the drawer closes";
    EXPECT_FALSE(Shows("QuitDialog")) << "and the quit question behind it does not open";
    EXPECT_EQ(Panel(), "UILevelCtrl");
    Back();
    EXPECT_TRUE(Shows("QuitDialog")) << "the next press asks";
}
