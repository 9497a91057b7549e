/*
 * Checks the in-game panels (HUD, pause, failed, success, menu, dialog, tips) by playing short
 * drawn levels and reading what the scene shows. A test brings the flow to a state with PlayLevel,
 * Win or Lose, acts through Tap, Back or a direct call, then compares the flow state, the top
 * panel, texts and visibility. Time advances by counted frames, so many checks depend on how many
 * frames ran before them. The profile, language and time scale are reached through static or
 * shared objects, so a value set early in a test still holds for its later steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdSettingsText.h"
#include "game/board/Edge.h"
#include "game/board/Effects.h"
#include "game/board/MapManager.h"
#include "game/board/ParamsText.h"
#include "game/data/StaticLanguage.h"
#include "game/data/StaticResLevel.h"
#include "game/flow/FlowManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/player/PlayerData.h"
#include "game/snake/SnakeHead.h"
#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/Audio.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/PointerInput.h"
#include "platform/Preferences.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "support/GameWorld.h"
#include "ui/UIDialogCtrl.h"
#include "ui/UIGameSuccessPanel.h"
#include "ui/UIPanelManager.h"
#include "ui/UIPopupCtrl.h"

using engine::GameObject;
using testing_support::LevelFromRows;

namespace {

// The real game scene, in English, with no random food or items: a level is a row of cells that the test
// draws, played at 60 frames a second.
class GamePanelsTest : public testing_support::GameWorld {
  protected:
    // The language and the parameters are set before the base SetUp runs, so whatever it sets up
    // already finds them in place.
    void SetUp() override {
        StaticLanguage::SetRunOverride(StaticLanguage::LangType::EN);
        UseParams(testing_support::ParamsWith(
            {{"randomFoodCount", 0}, {"ItemCount", 0}, {"extraItemCount", 1000000}}));
        GameWorld::SetUp();
    }
    void TearDown() override {
        GameWorld::TearDown();
        // The override is static and would outlive this fixture; std::nullopt removes it so that
        // English is not forced on tests that run later.
        StaticLanguage::SetRunOverride(std::nullopt);
    }

    E_FlowState State() { return flow().curState; }
    // Turns seconds into whole frames, rounded to the nearest: 0.7 s gives 42 and 0.4 s gives 24.
    // Without the added half, a product that lands just under a whole number would lose a frame in
    // the cast. It rounds correctly only for values that are not negative.
    static int Seconds(float s) { return static_cast<int>(s * 60.0f + 0.5f); }

    // A level won by a run east: `stars` stars on the way, then the door. Played as level `id`.
    // A level won with `stars`, and `coins` collected on the way.
    void Win(int stars, int id = 1, int coins = 0) {
        // The row is 5 cells wide for every star count, so the door stays four cells east of the
        // head: 2 stars give "HSS.D", none gives "H...D". `stars` must lie between 0 and 3, since
        // a negative count cast to size_t becomes a huge length and the string constructor throws.
        const std::string row = "H" + std::string(static_cast<size_t>(stars), 'S') +
                                std::string(static_cast<size_t>(3 - stars), '.') + "D";
        const std::string free(row.size(), '.');
        PlayLevel(LevelFromRows({free, free, free, row}, 0), id);
        // Added after the level has started and before the first key, so the coins count as
        // collected in this level and appear in the success panel's LevelCoins.
        if (coins > 0) GamePlayManager::AddCoin(coins);
        Press('D');
        // Stops at the first frame in which the state is Success, so callers count their waits
        // from the win itself. The 400 frames are only a limit. The ASSERT below leaves this
        // helper alone; the calling test would still go on after a failure.
        RunUntil([&] { return State() == E_FlowState::Success; }, 400);
        ASSERT_EQ(State(), E_FlowState::Success);
    }
    // A level lost by running into the wall below.
    void Lose() {
        // The head starts in the bottom row, so the first turn south leaves the board at once. As
        // in Win, the helper returns at the frame of the failure, before the failed panel's
        // content is shown.
        PlayLevel(LevelFromRows({"D..", "...", ".H."}, 0));
        Press('S');
        RunUntil([&] { return State() == E_FlowState::Failed; }, 400);
        ASSERT_EQ(State(), E_FlowState::Failed);
    }
    // The star images of the HUD that are drawn.
    std::vector<bool> HudStars() {
        // The HUD's icons are read by the enabled flag of their Image, whereas ResultStars reads
        // whether the star objects are switched on.
        std::vector<bool> out;
        for (const char* n : {"Star01", "Star02", "Star03"})
            out.push_back(scene().Find("StarPill")->Find(n)->GetComponent<engine::Image>()->enabled());
        return out;
    }
    // Reads each star's own switch and looks the panel up even when inactive, so the result is
    // meaningful while the panel is hidden. One test relies on this to see that the stars were
    // reset on leaving the panel.
    std::vector<bool> ResultStars() {
        std::vector<bool> out;
        GameObject* card = scene().FindIncludingInactive("SuccessPanel")->Find("Content/Card");
        for (const char* n : {"Star01", "Star02", "Star03"})
            out.push_back(card->Find(n)->activeSelf());
        return out;
    }
    // Five by five cells with the head in the middle, at (2, 2), and the door out of its way in a
    // corner: a run in any direction has two free cells before the edge.
    const std::string kOpen = LevelFromRows({"D....", ".....", "..H..", ".....", "....."}, 0);
};

// The same, with an ads service whose loads all fail: no video is ever ready.
class GamePanelsWithoutAdsTest : public GamePanelsTest {
  protected:
    // The ad settings must be in place before the base SetUp, for the same reason as the
    // parameters there.
    void SetUp() override {
        UseAdSettings(testing_support::AdSettingsWith({{"house", {{"failLoads", true}}}}));
        GamePanelsTest::SetUp();
    }
};

using Stars = std::vector<bool>;
}  // namespace

TEST_F(GamePanelsTest, TheHudShowsTheStarsTakenTheLevelAndAFloatingAmountOnEveryCoinGain) {
    PlayLevel(kOpen, 13);
    Frames(1);
    EXPECT_EQ(Panel(), "GamePlayPanel");
    // Ten levels make a part, so level 13 is the third of the second part: (13 - 1) / 10 + 1 = 2
    // and (13 - 1) % 10 + 1 = 3.
    EXPECT_EQ(TextOf("Level"), "2-3");
    EXPECT_EQ(HudStars(), (Stars{false, false, false}));
    // No frame runs between these calls and the checks, so the icons have to change within AddStar
    // and ReStart themselves and not in a later update.
    flow().AddStar();
    EXPECT_EQ(HudStars(), (Stars{true, false, false})) << "the first star lights only the first icon";
    flow().AddStar();
    flow().AddStar();
    EXPECT_EQ(HudStars(), (Stars{true, true, true}));
    flow().ReStart();
    EXPECT_EQ(HudStars(), (Stars{false, false, false})) << "a restart hides them all";

    // Puts away amounts that are already floating, so that the list compared below can hold
    // exactly the one "+5".
    testing_support::HideEffects("Text_emerge");
    const int before = PlayerData::instance()->Coin();
    GamePlayManager::AddCoin(5);
    EXPECT_EQ(TextOf("Coins"), std::to_string(before + 5)) << "the counter shows the balance";
    EXPECT_EQ(testing_support::ShowingTexts("Text_emerge"), (std::vector<std::string>{"+5"}));
    const engine::Vec3 counter = scene().Find("Coins")->position();
    const engine::Vec3 floating = testing_support::ShowingEffects("Text_emerge")[0]->position();
    EXPECT_NEAR(floating.y, counter.y, 1.0f) << "the amount rises from the counter";
    Frames(10);
    // Measured again after ten frames, when the amount has had time to move. y grows upwards, so
    // yMax is the top edge of the text and the bar's y is its lower edge; an overlap of up to 8
    // units is accepted.
    const engine::Rect amount = testing_support::ShowingEffects("Text_emerge")[0]->GetChild(0)->worldRect();
    EXPECT_LE(amount.yMax(), Obj("TopBar")->worldRect().y + 8.0f) << "below the top bar, hiding none of it";
}

TEST_F(GamePanelsTest, PauseAndContinueByButtonAndByTheBackKeyLoseNoTime) {
    PlayLevel(kOpen);
    Press('D');
    Frames(20);
    const AxisPos cell = head().curAxisPos;
    // The frame inside the cell is kept along with the cell, because a head that crept on by less
    // than a cell during the pause would still report the same curAxisPos.
    const int frameInCell = head().curFrame;

    Tap("BtnPause");
    EXPECT_EQ(State(), E_FlowState::Pause);
    EXPECT_EQ(Panel(), "PausePanel");
    EXPECT_TRUE(Shows("PausePanel/Content"));
    Frames(90);
    EXPECT_EQ(head().curAxisPos, cell) << "nothing moves while paused";
    EXPECT_EQ(head().curFrame, frameInCell);

    Back();
    EXPECT_EQ(State(), E_FlowState::Play) << "the back key continues";
    EXPECT_EQ(Panel(), "GamePlayPanel");
    EXPECT_FALSE(Shows("PausePanel/Content"));
    EXPECT_EQ(head().curFrame, frameInCell) << "the frame of the key press still stands";
    Frames(1);
    EXPECT_EQ(head().curFrame, frameInCell + 1) << "play goes on from the frame it stopped at";

    Back();
    EXPECT_EQ(State(), E_FlowState::Pause) << "and pauses again";
    Tap("BtnContinue");
    EXPECT_EQ(State(), E_FlowState::Play);
    EXPECT_EQ(Panel(), "GamePlayPanel");
    Back();
    EXPECT_EQ(State(), E_FlowState::Pause) << "after the continue button too";
}

TEST_F(GamePanelsTest, ThePausePanelRestartsOrGoesToTheMenu) {
    PlayLevel(kOpen);
    Press('D');
    Frames(30);
    // Gives the restart something to clear; otherwise a count of 0 below would prove nothing.
    flow().AddStar();
    Tap("BtnPause");
    Tap("BtnPauseRestart");
    EXPECT_EQ(State(), E_FlowState::Play);
    EXPECT_EQ(flow().curStarCount(), 0);
    EXPECT_EQ(Panel(), "GamePlayPanel");
    EXPECT_FALSE(Shows("PausePanel/Content"));
    Frames(30);
    // (2, 2) is the start cell of kOpen. Thirty frames pass without a key, so a turn left over
    // from the run before the restart would have carried the head away.
    EXPECT_EQ(head().curAxisPos, AxisPos(2, 2)) << "the snake waits for its first turn again";

    Tap("BtnPause");
    Tap("BtnPauseMenu");
    EXPECT_EQ(State(), E_FlowState::Menu);
    EXPECT_EQ(Panel(), "UILevelCtrl");
    EXPECT_TRUE(Shows("UILevelCtrl/Content"));
    EXPECT_FALSE(Shows("PausePanel/Content"));
}

TEST_F(GamePanelsTest, AHudThatIsNotPlayingCannotBePaused) {
    Lose();
    // Both ways of pausing are tried right after the loss, before the failed panel's one second
    // wait is over. Later the same back key has another meaning: once that panel is up, it leads
    // to the menu.
    Tap("BtnPause");
    EXPECT_EQ(State(), E_FlowState::Failed);
    Back();
    EXPECT_EQ(State(), E_FlowState::Failed);
}

TEST_F(GamePanelsTest, ALostLevelSaysWhyOnTheFailedPanelInBothLanguages) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        // Second argument of LevelFromRows: 8 where the snake has to run into itself, 0 in the
        // other cases.
        int length;
        // The turns asked for, each with the frames waited before it.
        std::vector<std::pair<int, char>> turns;
        E_FailReason reason;
        const char* en;
        const char* cn;
    };
    const std::vector<std::string> open(6, "........");
    std::vector<std::string> walled = open;
    // Head and brick are neighbours in the bottom row, so the first turn east meets the brick at
    // once.
    walled[5] = "H1......";
    // The last case runs east for 80 frames, then turns north, west and south 13 frames apart.
    // These turns close a small loop, and a length of 8 leaves body in the way when the head comes
    // back round.
    const Case cases[] = {
        {"the edge",
         {"D..", "...", ".H."},
         0,
         {{0, 'S'}},
         E_FailReason::Edge,
         "You ran into the edge",
         "撞到了边界"},
        {"a brick with no body to ram it",
         walled,
         0,
         {{0, 'D'}},
         E_FailReason::Brick,
         "Too short to break the brick",
         "身体太短，撞不开砖块"},
        {"its own body",
         {"........", "........", "........", "H.......", "........", "........"},
         8,
         {{0, 'D'}, {80, 'W'}, {13, 'A'}, {13, 'S'}},
         E_FailReason::Body,
         "You ran into yourself",
         "撞到了自己的身体"},
    };
    for (const Case& c : cases) {
        // Each loss is played once per language, with the language chosen before the level starts,
        // so the reason must be written in the language current at that moment.
        for (auto lang : {StaticLanguage::LangType::EN, StaticLanguage::LangType::CN}) {
            SCOPED_TRACE(std::string(c.what) + (lang == StaticLanguage::LangType::CN ? " (cn)" : " (en)"));
            StaticLanguage::SetLanguage(lang);
            PlayLevel(LevelFromRows(c.rows, c.length));
            for (const auto& [wait, key] : c.turns) {
                Frames(wait);
                // A run may end before its last turn is due; keys are then left out and the checks
                // below judge the reason of the loss.
                if (State() == E_FlowState::Play) Press(key);
            }
            RunUntil([&] { return State() == E_FlowState::Failed; }, 600);
            ASSERT_EQ(State(), E_FlowState::Failed);
            EXPECT_EQ(flow().failReason(), c.reason);
            EXPECT_EQ(TextOf("FailedPanel/Content/Card/Reason"),
                      lang == StaticLanguage::LangType::CN ? c.cn : c.en)
                << "set before the panel shows";
            // The wait is 60 frames; two more make sure the panel is up, since the restart button
            // is tapped next.
            Frames(Seconds(1.0f) + 2);
            EXPECT_TRUE(Shows("FailedPanel/Content/Card/Reason"));
            Tap("BtnFailedRestart");
            EXPECT_EQ(flow().failReason(), E_FailReason::None) << "a new run has not been lost";
        }
    }
}

TEST_F(GamePanelsTest, TheFailedPanelShowsAfterItsWaitInGameTimeAndRestarts) {
    Lose();
    // 58 frames of the 60 frame wait have passed here. The 120 frames at time scale 0 would cover
    // it twice over if they counted; the 3 frames after the scale returns to 1 make 61 and bring
    // the panel up.
    Frames(Seconds(1.0f) - 2);
    EXPECT_FALSE(Shows("FailedPanel/Content")) << "the death is seen first";
    engine::Time::timeScale(0.0f);
    Frames(120);
    EXPECT_FALSE(Shows("FailedPanel/Content")) << "the wait stands still while time does";
    engine::Time::timeScale(1.0f);
    Frames(3);
    EXPECT_TRUE(Shows("FailedPanel/Content"));
    EXPECT_EQ(Panel(), "FailedPanel");
    EXPECT_EQ(TextOf("FailedPanel/Content/Card/Ribbon/Title"), "Failed");

    Tap("BtnFailedRestart");
    EXPECT_EQ(State(), E_FlowState::Play);
    EXPECT_EQ(Panel(), "GamePlayPanel");
    EXPECT_FALSE(Shows("FailedPanel/Content"));
    Back();
    EXPECT_EQ(State(), E_FlowState::Pause) << "the back key acts on the HUD again";
}

TEST_F(GamePanelsTest, TheBackKeyOnAResultPanelGoesToTheMenu) {
    Lose();
    Frames(Seconds(1.0f) + 1);
    Back();
    EXPECT_EQ(State(), E_FlowState::Menu);
    EXPECT_EQ(Panel(), "UILevelCtrl");
    EXPECT_FALSE(Shows("FailedPanel/Content"));

    Win(1);
    // The success show lasts two seconds, twice the failed panel's wait, and the panel becomes the
    // top one only at its end. Hence the 121 frames after a win here and in the tests below before
    // the panel is used.
    Frames(Seconds(2.0f) + 1);
    Back();
    EXPECT_EQ(State(), E_FlowState::Menu);
    EXPECT_EQ(Panel(), "UILevelCtrl");
    EXPECT_FALSE(Shows("SuccessPanel/Content"));
}

TEST_F(GamePanelsTest, TheSuccessPanelRevealsTheStarsOneByOneThenItsButtons) {
    struct Case {
        int stars;
        Stars seen;
    };
    for (const Case& c :
         {Case{2, {true, true, false}}, Case{0, {false, false, false}}, Case{3, {true, true, true}}}) {
        SCOPED_TRACE(c.stars);
        // The history would otherwise still hold the "success" sound of the previous pass, and the
        // search below would find it even if this win were silent.
        engine::Audio::ClearHistory();
        // The 4 coins matter: without coins the panel does not offer BtnDouble, which is checked
        // at the end of the pass.
        Win(c.stars, 1, 4);
        const auto& played = engine::Audio::history();
        EXPECT_NE(std::find(played.begin(), played.end(), "success"), played.end());
        EXPECT_TRUE(Shows("SuccessPanel/Content"));
        EXPECT_FALSE(Shows("SuccessPanel/Content/Card/Buttons")) << "the buttons come in after the stars";
        // Looked at half way between the moments of the show: 0.8 s, then every 0.4 s.
        Frames(Seconds(0.7f));
        EXPECT_EQ(ResultStars(), (Stars{false, false, false}));
        Frames(Seconds(0.3f));
        // The looks fall at frames 60, 84 and 108, between the star moments at 48, 72 and 96.
        // After look i only stars 0 to i may be on, and only those that were earned: for a win
        // with 2 stars the third look still shows two. The moments pass at the same pace for a win
        // with none.
        for (int i = 0; i < 3; ++i) {
            Stars expected(3, false);
            for (int k = 0; k <= i; ++k)
                expected[static_cast<size_t>(k)] = c.seen[static_cast<size_t>(k)];
            EXPECT_EQ(ResultStars(), expected) << "after star " << i + 1;
            if (i < 2) Frames(Seconds(0.4f));
        }
        // The content has been visible since the win, yet Panel() does not name the success panel
        // until the show ends at frame 120. The 18 frames below lead from 108 to 126, past that
        // point.
        EXPECT_NE(Panel(), "SuccessPanel") << "the show is not over before its last wait";
        EXPECT_FALSE(Shows("SuccessPanel/Content/Card/Buttons"));
        Frames(Seconds(0.3f));
        EXPECT_EQ(Panel(), "SuccessPanel");
        EXPECT_TRUE(Shows("SuccessPanel/Content/Card/Buttons"));
        EXPECT_TRUE(Shows("SuccessPanel/Content/Card/BtnDouble"));
        Tap("BtnSuccessRestart");
        EXPECT_EQ(Panel(), "GamePlayPanel");
        EXPECT_EQ(ResultStars(), (Stars{false, false, false})) << "hidden with the panel";
    }
}

TEST_F(GamePanelsWithoutAdsTest, TheVideoButtonWithNoVideoReadyTellsSoAndAddsNothing) {
    Win(1, 1, 7);
    Frames(Seconds(2.0f) + 1);
    EXPECT_EQ(TextOf("LevelCoins"), "7");
    // Taken after the win, so the 7 coins of the level are already in it and any further change
    // would come from the button.
    const int balance = PlayerData::instance()->Coin();
    Tap("BtnDouble");
    EXPECT_EQ(UIPopupCtrl::lastTip(), "Ads is not ready");
    EXPECT_EQ(TextOf("TipView/Pill/Text"), "Ads is not ready") << "the tip view shows it";
    EXPECT_EQ(PlayerData::instance()->Coin(), balance);
    EXPECT_TRUE(Shows("SuccessPanel/Content/Card/BtnDouble")) << "the offer stays";
}

TEST_F(GamePanelsTest, TheDoubledRewardAddsTheLevelsCoinsOnceMore) {
    Win(1, 1, 7);
    Frames(Seconds(2.0f) + 1);
    const int balance = PlayerData::instance()->Coin();
    auto* panel = scene().Find("SuccessPanel")->GetComponent<UIGameSuccessPanel>();
    // The reward is called directly instead of through the button, so the payment is tested
    // without a video having to load and play.
    panel->TakeReward();
    // AddCoin has already put the level's 7 coins into the balance during the run, so the reward
    // pays 7 more and not 14.
    EXPECT_EQ(PlayerData::instance()->Coin(), balance + 7);
    // The text is compared exactly, including the space at its end.
    EXPECT_EQ(TextOf("LevelCoins"), "7 x2 ");
    EXPECT_FALSE(Shows("SuccessPanel/Content/Card/BtnDouble"));

    Tap("BtnSuccessRestart");
    Win(0, 1, 3);
    Frames(1);
    EXPECT_EQ(TextOf("LevelCoins"), "3") << "the new win's coins from the first frame of its show, no old x2";
    // Together with the single frame above this makes 121 frames, just past the end of the show,
    // when the button may appear.
    Frames(Seconds(2.0f));
    EXPECT_TRUE(Shows("SuccessPanel/Content/Card/BtnDouble")) << "every win with coins offers it again";
}

TEST_F(GamePanelsTest, AWinWithoutCoinsOffersNothingToDouble) {
    Win(2);
    Frames(Seconds(2.0f) + 1);
    EXPECT_EQ(Panel(), "SuccessPanel");
    EXPECT_EQ(TextOf("LevelCoins"), "0");
    EXPECT_FALSE(Shows("SuccessPanel/Content/Card/BtnDouble"));
    EXPECT_TRUE(Shows("SuccessPanel/Content/Card/Buttons/BtnNext")) << "the way on is there";
}

TEST_F(GamePanelsTest, NextLevelPlaysTheFollowingLevelUntilTheLastOfAPartThenTheMenu) {
    Win(2, 4);
    Frames(Seconds(2.0f) + 1);
    Tap("BtnNext");
    Frames(30);
    EXPECT_EQ(State(), E_FlowState::Play);
    EXPECT_EQ(PlayerData::instance()->CurLevelName(), "5");
    EXPECT_EQ(Panel(), "GamePlayPanel");
    EXPECT_EQ(TextOf("Level"), "1-5");
    EXPECT_FALSE(Shows("SuccessPanel/Content"));

    // Level 10 is "1-10", the last of the first part, so the next button must not run on into
    // level 11, which belongs to the second.
    Win(1, 10);
    Frames(Seconds(2.0f) + 1);
    Tap("BtnNext");
    EXPECT_EQ(State(), E_FlowState::Menu) << "the tenth level of a part leads to the menu";
    EXPECT_EQ(Panel(), "UILevelCtrl");
    EXPECT_TRUE(Shows("UILevelCtrl/Content"));
}

TEST_F(GamePanelsTest, TheCoinCounterOfAHiddenScreenCatchesUpWhenShown) {
    PlayLevel(kOpen);
    flow().BackToMenu();
    Frames(1);
    const std::string shown = TextOf("MenuCoins/Count");
    EXPECT_EQ(shown, std::to_string(PlayerData::instance()->Coin()));
    // Starting a level hides the menu, so from here on the coin gain reaches a visible HUD counter
    // and a hidden menu counter.
    Tap("Small_1");
    GamePlayManager::AddCoin(3);
    EXPECT_EQ(TextOf("MenuCoins/Count"), shown) << "hidden: unchanged";
    EXPECT_EQ(TextOf("Coins"), std::to_string(PlayerData::instance()->Coin())) << "the HUD's shows";
    // No frame runs before the next check, so the counter has to be brought up to date by the
    // switch to the menu itself.
    flow().BackToMenu();
    EXPECT_EQ(TextOf("MenuCoins/Count"), std::to_string(PlayerData::instance()->Coin()));
}

TEST_F(GamePanelsTest, TheDirectionButtonsShowByTheStoredOptionAndSteerOnlyInPlay) {
    // A tall board, which fills the height of the screen.
    PlayLevel(
        LevelFromRows({"D....", ".....", ".....", ".....", "..H..", ".....", ".....", ".....", "....."}, 0));
    Frames(1);
    EXPECT_FALSE(Shows("GamePlayPanel/PadHolder/Pad")) << "hidden on a fresh profile";
    // Baseline without the buttons. As the board's height limits its size, space given to the
    // buttons must make it smaller; a board limited by its width could keep its scale and the
    // comparison below would show nothing.
    const float fullScale = scene().Find("BoardArea")->localScale().x;
    Tap("BtnPause");
    Tap("BtnCtrlSwitch");
    EXPECT_TRUE(PlayerData::instance()->IsShowUICtrl());
    Tap("BtnContinue");
    Frames(1);
    EXPECT_TRUE(Shows("GamePlayPanel/PadHolder/Pad"));
    EXPECT_LT(scene().Find("BoardArea")->localScale().x, fullScale * 0.9f) << "the board makes room for them";
    const engine::Rect board = map().edge->gameObject().worldRect();
    const engine::Rect pad = scene().Find("Pad")->worldRect();
    // With y growing upwards, the lower edge of the board must lie over the top edge of the
    // buttons.
    EXPECT_GT(board.y, pad.yMax()) << "above them";

    Tap("BtnUp");
    EXPECT_EQ(head().curDir, AxisDir::NORTH);
    // Behind the pause panel's veil no finger reaches them; a script still can.
    Tap("BtnPause");
    Tap("BtnRight");
    // The list of coming turns is checked and not the direction, because a turn that was merely
    // put off until play goes on would leave curDir unchanged too.
    EXPECT_TRUE(head().listNextDir.empty()) << "ignored while paused, as a swipe is";

    flow().Continue();
    // Changing the stored option has to hide the buttons at once, as no frame runs before the
    // check.
    PlayerData::instance()->IsShowUICtrl(false);
    EXPECT_FALSE(Shows("GamePlayPanel/PadHolder/Pad"));
}

TEST_F(GamePanelsTest, ThePartsBackgroundShowsThePartBeingPlayed) {
    // Collects the numbers of all parts whose background is on, so a second one left on would show
    // up as well as a wrong one.
    auto showing = [&] {
        std::vector<int> out;
        for (int part = 1; part <= 5; ++part)
            if (scene().FindIncludingInactive("Backgrounds")->Find("Bg" + std::to_string(part))->activeSelf())
                out.push_back(part);
        return out;
    };
    PlayLevel(kOpen, 3);
    EXPECT_EQ(showing(), (std::vector<int>{1}));
    PlayLevel(kOpen, 24);
    // (24 - 1) / 10 + 1 = 3, so level 24 belongs to the third part.
    EXPECT_EQ(showing(), (std::vector<int>{3}));
    // Another level of the same part leaves the backgrounds as they are.
    Obj("Backgrounds/Bg3")->SetActive(false);
    PlayLevel(kOpen, 21);
    // Bg3 was switched off by hand and level 21 is in part 3 too. If every level start set the
    // backgrounds anew, Bg3 would be on again; the empty list shows that they are touched only
    // when the part changes.
    EXPECT_EQ(showing(), (std::vector<int>{}));
}

TEST_F(GamePanelsTest, TheMenuPlaysATappedLevelAndAsksBeforeQuitting) {
    PlayerData* profile = PlayerData::instance();
    profile->SetLevelStar("1", 3);
    profile->SetLevelStar("2", 1);
    PlayLevel(kOpen, 3);
    flow().BackToMenu();
    Frames(1);
    EXPECT_EQ(Panel(), "UILevelCtrl");
    // The sum over all levels: 3 stars for level 1 and 1 for level 2.
    EXPECT_EQ(TextOf("MenuStars/Count"), "4");

    Back();
    EXPECT_TRUE(UIDialogCtrl::HasWindow()) << "the back key in the menu asks whether to quit";
    EXPECT_TRUE(Shows("QuitDialog"));
    Frames(1);
    EXPECT_EQ(TextOf("QuitDialog/Card/Title"), "Quit Game");
    Back();
    EXPECT_FALSE(UIDialogCtrl::HasWindow()) << "and closes the question";
    // Opens the question a second time, so that the cancel button is tried as well as the back
    // key.
    Back();
    Tap("BtnCancel");
    EXPECT_FALSE(UIDialogCtrl::HasWindow());
    EXPECT_EQ(State(), E_FlowState::Menu);

    Tap("Small_3");
    EXPECT_EQ(State(), E_FlowState::Play);
    EXPECT_EQ(profile->CurLevelName(), "3");
    EXPECT_EQ(Panel(), "GamePlayPanel");
    EXPECT_FALSE(Shows("UILevelCtrl/Content"));

    flow().BackToMenu();
    Back();
    Tap("BtnQuit");
    EXPECT_TRUE(engine::Application::isQuitting());
}

TEST_F(GamePanelsTest, ALevelThatCannotBeReadShowsATipAndTheGameStaysWhereItWas) {
    // Level 2 is the one the next button asks for after a win on level 1, so its asset path is
    // what gets redirected below.
    const std::string next = StaticResLevel::GetModel("2")->AssetPath();
    struct Case {
        const char* what;
        bool write;
        std::string text;
    };
    for (const Case& c : {Case{"a missing file", false, ""}, Case{"a broken file", true, "{\"width\": 5,"}}) {
        SCOPED_TRACE(c.what);
        if (c.write) dir.Write("broken.json", c.text);
        engine::Assets::Override(next, dir / (c.write ? "broken.json" : "missing.json"));
        Win(1, 1);
        Frames(Seconds(2.0f) + 1);
        Tap("BtnNext");
        EXPECT_EQ(UIPopupCtrl::lastTip(), "Level 1-2 cannot be loaded");
        EXPECT_EQ(State(), E_FlowState::Success);
        EXPECT_EQ(Panel(), "SuccessPanel");
        EXPECT_TRUE(Shows("SuccessPanel/Content/Card/Buttons")) << "the panel stays as it was";
        // The current level is still 1, so a failed load must be noticed before the flow, the
        // panel or the profile is changed.
        EXPECT_EQ(PlayerData::instance()->CurLevelName(), "1");
        EXPECT_GE(Errors(c.write ? "broken.json" : "missing.json"), 1) << "the cause goes to the log";
        // Leaves the success panel, so the next pass starts again from a running level.
        Tap("BtnSuccessRestart");
    }

    // From the menu, level 2 cannot be read either.
    flow().BackToMenu();
    // The redirect to broken.json from the last pass still holds, which keeps level 2 unreadable.
    // With the language changed, the tip must be put together in Chinese when the load fails.
    StaticLanguage::SetLanguage(StaticLanguage::LangType::CN);
    Tap("Small_2");
    EXPECT_EQ(UIPopupCtrl::lastTip(), "第1-2关无法载入");
    EXPECT_EQ(State(), E_FlowState::Menu);
    EXPECT_EQ(Panel(), "UILevelCtrl");
    EXPECT_TRUE(Shows("UILevelCtrl/Content"));
}

TEST_F(GamePanelsTest, AFingerReachesOnlyTheButtonsOfThePanelOnTop) {
    PlayLevel(kOpen);
    Frames(1);
    auto centre = [&](const std::string& name) { return Obj(name)->worldRect().center(); };
    // Asks which button a finger at the centre of the named one would reach, and gives an empty
    // string for none. Tap goes by name and can press a button that is covered, so it could not
    // show this.
    auto hit = [&](const std::string& name) {
        engine::Button* b = engine::PointerInput::HitTest(scene(), centre(name));
        return b ? b->gameObject().name() : std::string();
    };
    // The button is first found at this spot while nothing covers it. The null result for the same
    // spot below is therefore due to the pause panel and not to a wrong position.
    EXPECT_EQ(hit("BtnPause"), "BtnPause");
    Tap("BtnPause");
    EXPECT_EQ(hit("BtnContinue"), "BtnContinue");
    EXPECT_EQ(engine::PointerInput::HitTest(scene(), centre("BtnPause")), nullptr)
        << "the veil takes the tap";
    Tap("BtnContinue");
    EXPECT_EQ(hit("BtnPause"), "BtnPause");

    flow().BackToMenu();
    Frames(1);
    EXPECT_EQ(hit("Small_1"), "Small_1");
    EXPECT_EQ(engine::PointerInput::HitTest(scene(), centre("BtnPause")), nullptr)
        << "the menu covers the HUD";
}

TEST_F(GamePanelsTest, AProfileThatCannotBeSavedIsToldOnceByATipAndTheGameGoesOn) {
    // The data folder is a file: every save fails.
    dir.Write("taken", "not a folder");
    // A path that names an ordinary file cannot serve as the folder to save in, so the first save
    // of the win below fails and raises the tip.
    engine::Preferences::Open(dir / "taken");
    Win(1);
    EXPECT_EQ(UIPopupCtrl::lastTip(), "Your progress cannot be saved");
    EXPECT_EQ(flow().curState, E_FlowState::Success) << "the game goes on";
    // Later failures say nothing more.
    UIPopupCtrl::ShowTip("another tip");
    PlayerData::instance()->SaveData();
    Win(2);
    // The other tip was put in as a marker: a repeated warning, from the direct save or from the
    // second win, would have replaced it as the last tip.
    EXPECT_EQ(UIPopupCtrl::lastTip(), "another tip");
}
