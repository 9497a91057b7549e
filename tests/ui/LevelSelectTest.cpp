/*
 * Drives the level selection of the start screen with taps, drags and key presses, then checks
 * which tiles show, which flow state follows and what the profile holds. Tests write stars
 * straight into the profile and call Reopen() before they read the tiles, so that the screen shows
 * the new state. Tiles() gives a mark for each tile of the part in view: "L" for locked, "-" for
 * open but not won, a digit for the stars won. The derived fixtures add key presses, the debug
 * drawer or the paged layout; a layout or debug flag is set before the base SetUp runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "game/board/ColorTools.h"
#include "game/board/ResManager.h"
#include "game/data/StaticResLevel.h"
#include "game/flow/FlowManager.h"
#include "game/player/PlayerData.h"
#include "platform/Assets.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "scene/GameScene.h"
#include "support/MenuWorld.h"
#include "ui/UIBigLevel.h"
#include "ui/UILevelCtrl.h"
#include "ui/UILevelCtrl_SmallScorll.h"
#include "ui/UIPart.h"
#include "ui/UISmallLevel.h"

using engine::GameObject;
using Marks = std::vector<std::string>;

namespace {

// The start screen with the level selection by part, as the game opens.
class LevelSelectTest : public testing_support::MenuWorld {
  protected:
    // Level `id` won with `stars` stars.
    static void Won(int id, int stars) { Profile().SetLevelStar(std::to_string(id), stars); }
    // Dereferences the instance without a check, so it may be called only while the list layout is
    // on the screen. The paged fixture reads Pages() instead.
    static UILevelCtrl_SmallScorll& List() { return *UILevelCtrl_SmallScorll::instance(); }
    engine::Vec2 SizeOf(const std::string& name) { return Obj(name)->sizeDelta(); }
    bool Locked(const std::string& part) { return Obj(part + "/Locked")->activeSelf(); }
};

// Level 1 is open but not won, the other nine are locked. Tests compare the whole vector, so both
// the number and the order of the tiles count.
const Marks kOnlyFirstOpen = {"-", "L", "L", "L", "L", "L", "L", "L", "L", "L"};

}  // namespace

TEST_F(LevelSelectTest, ANewProfileOpensOnPartOneWithOnlyItsFirstLevelOpen) {
    EXPECT_EQ(Panel(), "UILevelCtrl");
    EXPECT_EQ(State(), E_FlowState::Menu);
    EXPECT_EQ(TextOf("Levels/TitleBar/Title"), "Part 1");
    EXPECT_EQ(Tiles(), kOnlyFirstOpen);
    EXPECT_FALSE(Shows("Small_2/Open/Number")) << "a locked tile hides its number";
    EXPECT_TRUE(Shows("Small_2/Locked/Lock"));
    for (int part = 1; part <= 5; ++part) {
        const std::string tile = "Big_" + std::to_string(part);
        // On a new profile only part 1 is open, since every later part asks for stars.
        EXPECT_EQ(Locked(tile), part > 1) << tile;
        EXPECT_EQ(TextOf(tile + "/Open/Stars"), "0/30") << tile;
    }
    // The stars a locked part needs, as the level group table has them.
    EXPECT_EQ(TextOf("Big_2/Locked/Need"), "18");
    EXPECT_EQ(TextOf("Big_5/Locked/Need"), "100");
}

// Ties the tile colours to the values ResManager gives for the part, so a changed base colour or
// step needs no new numbers here.
TEST_F(LevelSelectTest, TheTilesOfAPartGrowMoreSaturatedFromOneToTen) {
    for (int part : {1, 3}) {
        // Part 1 is already in view after the start, so the left side of the || skips the tap for
        // it; only part 3 has to be tapped.
        ASSERT_TRUE(part == 1 || Tap("Big_" + std::to_string(part)));
        const engine::Color base = ResManager::GetLevelColor(part);
        const int first = static_cast<int>(ColorTools::GetSaturation(base));
        const int step = ResManager::GetLevelSAddValue(part);
        // With a step of zero, ten tiles of one colour would pass the checks below.
        ASSERT_GT(step, 0);
        float h0 = 0, s0 = 0, v0 = 0;
        engine::Color::RGBToHSV(base, h0, s0, v0);
        for (int k = 1; k <= 10; ++k) {
            const engine::Color c =
                Obj("Small_" + std::to_string(k) + "/Face")->GetComponent<engine::Image>()->color();
            float h = 0, s = 0, v = 0;
            engine::Color::RGBToHSV(c, h, s, v);
            // RGBToHSV gives saturation from 0 to 1, the expected value runs from 0 to 255. Tile 1
            // has the part's own saturation and tile 10 nine steps more. The tolerance of one
            // leaves room for the fraction that the cast to int cuts from `first`.
            EXPECT_NEAR(s * 255.0f, first + step * (k - 1), 1.0f) << "part " << part << " tile " << k;
            EXPECT_NEAR(h, h0, 0.01f) << "the part's hue";
            EXPECT_NEAR(v, v0, 0.01f) << "and brightness";
        }
    }
}

// Zero stars is a win like any other here: level 2 shows "0", not "-", and level 3 opens after it.
TEST_F(LevelSelectTest, AWonLevelShowsItsBestStarsAndOpensTheNextEvenWithNone) {
    Won(1, 2);
    Won(2, 0);
    Reopen();
    EXPECT_EQ(Tiles(), (Marks{"2", "0", "-", "L", "L", "L", "L", "L", "L", "L"}));
    // Collects six flags, the three stars of tile 1 and then those of tile 2. With 2 and 0 stars
    // won, only the first two flags are true.
    std::vector<bool> drawn;
    for (const std::string tile : {"Small_1", "Small_2"})
        for (const char* star : {"Star1", "Star2", "Star3"})
            drawn.push_back(Obj(tile + "/Open/" + star)->GetComponent<engine::Image>()->enabled());
    EXPECT_EQ(drawn, (std::vector<bool>{true, true, false, false, false, false}));
    EXPECT_EQ(TextOf("Big_1/Open/Stars"), "2/30");
    EXPECT_EQ(TextOf("MenuStars/Count"), "2");
}

// Two different rules are checked: the first level of part 2 needs both the star total and level
// 10 won, while the tile of the part asks for the total alone.
TEST_F(LevelSelectTest, APartOpensWithItsPreviousTenthLevelWonAndEnoughStarsInAll) {
    struct Case {
        int starsBeforeTen;  // over levels 1 to 9
        bool tenthWon;
        const char* firstOfPartTwo;
    };
    // Part 2 needs 18 stars in all (the level group table).
    const Case cases[] = {{17, true, "L"}, {18, true, "-"}, {18, false, "L"}, {27, false, "L"}};
    // The first case lacks one star and the second meets both conditions. The last two lack the
    // tenth level, and even the full 27 stars of nine levels do not make up for it.
    for (const Case& c : cases) {
        // A fresh profile, saved: what the last case won was saved the moment it was won.
        Profile().ClearData();
        // Hands out three stars a level until they run out: 17 gives levels 1 to 5 three each,
        // level 6 two and levels 7 to 9 none. All nine still count as won, so level 10 is open in
        // every case.
        int left = c.starsBeforeTen;
        for (int id = 1; id <= 9; ++id) {
            const int stars = left >= 3 ? 3 : left;
            left -= stars;
            Won(id, stars);
        }
        // Won with no stars, so that the total stays exactly the number the case names.
        if (c.tenthWon) Won(10, 0);
        Reopen();
        ASSERT_TRUE(Tap("Big_2"));
        SCOPED_TRACE(std::to_string(c.starsBeforeTen) + " stars, tenth level " +
                     (c.tenthWon ? "won" : "not won"));
        EXPECT_EQ(Tiles()[0], c.firstOfPartTwo);
        // With 18 stars and level 10 not won, the part tile is open although the first level
        // inside is still locked.
        EXPECT_EQ(Locked("Big_2"), c.starsBeforeTen < 18) << "the part tile follows the star total alone";
        // Goes back to part 1, so that the next case has to change the part again with its tap on
        // Big_2.
        ASSERT_TRUE(Tap("Big_1"));
    }
}

TEST_F(LevelSelectTest, TheSelectedPartIsDrawnLargerAndTheEndsHideTheirButton) {
    // A null `tap` checks the screen as it stands, here as it opened.
    struct Step {
        const char* tap;
        int part;
        bool left;
        bool right;
    };
    const Step steps[] = {{nullptr, 1, false, true},
                          {"BtnPartRight", 2, true, true},
                          {"Big_5", 5, true, false},
                          {"BtnPartLeft", 4, true, true},
                          {"Big_1", 1, false, true}};
    // The steps build on one another: the right button leads from part 1 to 2, and the left one
    // from part 5, tapped just before, to 4. Their order therefore matters.
    for (const Step& s : steps) {
        if (s.tap) {
            ASSERT_TRUE(Tap(s.tap)) << s.tap;
        }
        SCOPED_TRACE("part " + std::to_string(s.part));
        EXPECT_EQ(List().curBigNum, s.part);
        EXPECT_EQ(TextOf("Levels/TitleBar/Title"), "Part " + std::to_string(s.part));
        EXPECT_EQ(Shows("BtnPartLeft"), s.left);
        EXPECT_EQ(Shows("BtnPartRight"), s.right);
        for (int part = 1; part <= 5; ++part) {
            // The selected part alone measures 300, the other four 206. Checking all five also
            // shows that the part selected before has shrunk again.
            const float size = part == s.part ? 300.0f : 206.0f;
            EXPECT_EQ(SizeOf("Big_" + std::to_string(part)), (engine::Vec2{size, size})) << part;
        }
    }
    // A locked part can be looked at: its tiles show locked.
    ASSERT_TRUE(Tap("Big_4"));
    EXPECT_EQ(Tiles(), Marks(10, "L"));
}

// Starts a level from part 3, leaves it through the pause screen and expects the list on part 3
// again, not on part 1.
TEST_F(LevelSelectTest, TheScreenReopensOnThePartALevelWasLastStartedFrom) {
    // Part 3 open: 45 stars in all and level 20 won.
    for (int id = 1; id <= 15; ++id)
        Won(id, 3);
    // Level 20 is the tenth of part 2, which part 3 waits for. Levels 16 to 19 stay unwon, and the
    // total stays 45.
    Won(20, 0);
    Reopen();
    Playable(21);
    ASSERT_TRUE(Tap("Big_3"));
    ASSERT_TRUE(Tap("Small_1"));
    EXPECT_EQ(State(), E_FlowState::Play);
    // Two parts of ten levels come before part 3, so its first tile is level 21.
    EXPECT_EQ(Profile().CurLevelName(), "21");
    EXPECT_EQ(Panel(), "GamePlayPanel");
    EXPECT_FALSE(Shows("UILevelCtrl/Content"));
    EXPECT_EQ(Profile().LastBigLevel(), 3) << "kept in the profile";

    ASSERT_TRUE(Tap("BtnPause"));
    ASSERT_TRUE(Tap("BtnPauseMenu"));
    EXPECT_EQ(Panel(), "UILevelCtrl");
    EXPECT_TRUE(Shows("UILevelCtrl/Content"));
    EXPECT_EQ(List().curBigNum, 3);
    EXPECT_EQ(TextOf("Levels/TitleBar/Title"), "Part 3");
}

TEST_F(LevelSelectTest, ALockedTileTellsSoAndStartsNothing) {
    ASSERT_TRUE(Tap("Small_4"));
    EXPECT_EQ(Tip(), "Locked");
    EXPECT_EQ(State(), E_FlowState::Menu);
    EXPECT_EQ(Panel(), "UILevelCtrl");
    EXPECT_TRUE(Shows("UILevelCtrl/Content"));
}

TEST_F(LevelSelectTest, ATipBelongsToTheScreenItWasRaisedOnAndGoesWhenALevelOpens) {
    ASSERT_TRUE(Tap("Small_4"));
    // Gives the tip time to appear. Were it never visible, the checks for zero alpha further down
    // would prove nothing.
    Frames(20);
    // Fetched once and read again after the level has opened, so the tip view has to outlive the
    // change of screen.
    const engine::Image* pill = Obj("TipView/Pill")->GetComponent<engine::Image>();
    ASSERT_GT(pill->color().a, 0.5f) << "the tip shows";
    ASSERT_TRUE(Tap("Small_1"));
    EXPECT_EQ(State(), E_FlowState::Play);
    EXPECT_EQ(Tip(), "") << "nothing tells of the screen left";
    EXPECT_EQ(pill->color().a, 0.0f) << "the tip is off the screen at once, not over the level";
    // Looks again two frames later, because an animation still running on the tip would bring the
    // alpha back.
    Frames(2);
    EXPECT_EQ(pill->color().a, 0.0f);
}

TEST_F(LevelSelectTest, TwoQuickTapsStartOnlyTheFirstLevel) {
    Won(1, 3);
    Reopen();
    // Counts how often the flow enters Reset, which happens once for the level started here. The
    // handler adds the result of the comparison, 1 or 0.
    int starts = 0;
    flow().eventOnState += [&](E_FlowState s) { starts += s == E_FlowState::Reset; };
    ASSERT_TRUE(Tap("Small_2"));
    // Tap() returns false when the button is out of reach; that is the expected outcome here, not
    // a failed step.
    EXPECT_FALSE(Tap("Small_1")) << "the screen has gone";
    EXPECT_FALSE(Tap("Small_2"));
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(Profile().CurLevelName(), "2");
}

TEST_F(LevelSelectTest, ATileWhoseLevelCannotBeReadSaysSoAndTheScreenStaysInReach) {
    // Level 1 is won only to open level 2, otherwise its tile would answer "Locked" before any
    // file is read.
    Won(1, 3);
    Reopen();
    // Points the asset of level 2 at a file name that does not exist in the test's directory, so
    // reading it fails while the other levels are unaffected.
    engine::Assets::Override(StaticResLevel::GetModel("2")->AssetPath(), dir / "missing.json");
    ASSERT_TRUE(Tap("Small_2"));
    // The message names the level by part and tile, "1-2", not by its running number 2.
    EXPECT_EQ(Tip(), "Level 1-2 cannot be loaded");
    EXPECT_EQ(State(), E_FlowState::Menu);
    EXPECT_TRUE(Shows("UILevelCtrl/Content"));
    Playable(1);
    ASSERT_TRUE(Tap("Small_1")) << "another tile still plays";
    EXPECT_EQ(State(), E_FlowState::Play);
    EXPECT_EQ(Profile().CurLevelName(), "1");
}

TEST_F(LevelSelectTest, ALevelStartedAnotherWayTakesTheScreenAndTheMenuComesBackUpToDate) {
    PlayLevel(kOpen, 3);
    EXPECT_EQ(Panel(), "GamePlayPanel") << "the HUD takes over from the start screen";
    EXPECT_FALSE(Shows("UILevelCtrl/Content"));
    // The stars change while the level selection is hidden, so "1" on the first tile below can
    // come only from a refresh on the way back.
    Won(1, 1);
    flow().BackToMenu();
    EXPECT_EQ(Panel(), "UILevelCtrl");
    EXPECT_TRUE(Shows("UILevelCtrl/Content"));
    EXPECT_EQ(Tiles()[0], "1") << "refreshed on the way back";
    EXPECT_EQ(TextOf("MenuStars/Count"), "1");
}

TEST_F(LevelSelectTest, AProfileNamingAPartThatDoesNotExistOpensOnTheNearestOne) {
    // One value above the range of 1 to 5 and two below it: 9 opens part 5, while 0 and -3 open
    // part 1.
    for (int stored : {9, 0, -3}) {
        Profile().SetLastBigNum(stored);
        // The same profile, a new scene.
        scene().Clear();
        // The stored part is read as the scene starts, so it has to be in the profile before this
        // call.
        StartGameScene();
        EXPECT_EQ(List().curBigNum, stored > 5 ? 5 : 1) << stored;
        EXPECT_EQ(Tiles().size(), 10u);
        EXPECT_EQ(TextOf("Levels/TitleBar/Title"), stored > 5 ? "Part 5" : "Part 1");
    }
}

// ---- the level tiles by keyboard ----

namespace {
class LevelKeysTest : public LevelSelectTest {
  protected:
    // One press of `key`, heard on the next frame.
    void Press(engine::KeyCode key) {
        // Press and release both come before the frame, so the key is not left held down for the
        // next press.
        engine::Input::PressKey(key);
        engine::Input::ReleaseKey(key);
        Frames(1);
    }
    // The tile the highlight shows on (1 to 10), 0 when none shows, -1 when more than one does.
    int Focus() {
        // Once two tiles are lit the result stays -1, since -1 counts as true in the condition.
        // With tiles 3 and 7 lit, `shown` goes from 0 to 3 to -1.
        int shown = 0;
        for (int k = 1; k <= 10; ++k)
            if (Shows("Small_" + std::to_string(k) + "/Focus")) shown = shown ? -1 : k;
        return shown;
    }
};
}  // namespace

TEST_F(LevelKeysTest, TheArrowsMoveAHighlightOverTheTilesAndEnterStartsItsLevel) {
    // Four levels won leave level 5 as the newest open one, where the highlight is to appear
    // first.
    for (int id = 1; id <= 4; ++id)
        Won(id, 2);
    Reopen();
    EXPECT_EQ(Focus(), 0) << "no highlight until a key is pressed";
    using K = engine::KeyCode;
    struct Step {
        K key;
        int focus;
    };
    // Five tiles to a row: tile 5 ends the first, 10 the second.
    const Step steps[] = {{K::Right, 5},  // the first key shows it, on the newest open level
                          {K::Left, 4},  {K::Down, 9}, {K::Right, 10}, {K::Up, 5},  {K::Up, 5},
                          {K::Left, 4},  {K::Left, 3}, {K::Down, 8},   {K::Down, 8}};
    // Left and Right move by one, Up and Down by a row of five: 4 goes down to 9. Up from 5 and
    // Down from 8 have no row to go to, so the highlight stays where it is.
    for (const Step& s : steps) {
        Press(s.key);
        EXPECT_EQ(Focus(), s.focus) << "after key " << static_cast<int>(s.key);
    }
    EXPECT_EQ(State(), E_FlowState::Menu) << "moving starts nothing";
    // The highlight rests on tile 8 here, and with only four levels won that tile is locked.
    Press(K::Return);
    EXPECT_EQ(Tip(), "Locked") << "Enter on a locked tile, as a tap on it";
    EXPECT_EQ(State(), E_FlowState::Menu);
    Playable(3);
    // One row up from tile 8 is tile 3, which is open.
    Press(K::Up);
    ASSERT_EQ(Focus(), 3);
    Press(K::Return);
    EXPECT_EQ(State(), E_FlowState::Play);
    EXPECT_EQ(Profile().CurLevelName(), "3");
    EXPECT_EQ(Panel(), "GamePlayPanel");
    Press(K::Left);
    EXPECT_EQ(State(), E_FlowState::Play) << "in play the arrows steer, they choose no tile";
}

TEST_F(LevelKeysTest, AtTheEndsTheHighlightCrossesToTheNextPartAndATappedPartTakesIt) {
    // Three stars on all ten levels make 30, more than the 18 part 2 needs, and the tenth level is
    // won too.
    for (int id = 1; id <= 10; ++id)
        Won(id, 3);
    Reopen();
    using K = engine::KeyCode;
    // The first key only shows the highlight. It appears on tile 10 and does not move left to 9.
    Press(K::Left);
    ASSERT_EQ(Focus(), 10) << "every level of part 1 open: the tenth is the newest";
    Press(K::Right);
    EXPECT_EQ(List().curBigNum, 2) << "past the tenth tile, the next part";
    EXPECT_EQ(Focus(), 1);
    EXPECT_EQ(TextOf("Levels/TitleBar/Title"), "Part 2");
    Press(K::Left);
    EXPECT_EQ(List().curBigNum, 1);
    EXPECT_EQ(Focus(), 10);
    // Nine steps from tile 10 lead to tile 1, the left end of part 1.
    for (int i = 0; i < 9; ++i)
        Press(K::Left);
    ASSERT_EQ(Focus(), 1);
    Press(K::Left);
    EXPECT_EQ(List().curBigNum, 1) << "nothing before part 1";
    EXPECT_EQ(Focus(), 1);
    ASSERT_TRUE(Tap("Big_5"));
    Frames(1);
    // Part 5 needs 100 stars and the profile has 30, so no level in it is open and the first tile
    // is taken.
    EXPECT_EQ(Focus(), 1) << "a part chosen by a tap: its newest open level, or its first";
    // Down leads from tile 1 to 6, and the four steps right that follow lead to 10.
    Press(K::Down);
    Press(K::Right);
    Press(K::Right);
    Press(K::Right);
    Press(K::Right);
    ASSERT_EQ(Focus(), 10);
    Press(K::Right);
    EXPECT_EQ(List().curBigNum, 5) << "nothing after part 5";
    EXPECT_EQ(Focus(), 10);
    ASSERT_TRUE(Tap("BtnPartLeft"));
    Frames(1);
    EXPECT_EQ(List().curBigNum, 4);
    EXPECT_EQ(Focus(), 1);
}

TEST_F(LevelKeysTest, TheKeysChooseNothingUnderADialogOrOnAnotherScreen) {
    using K = engine::KeyCode;
    // On a new profile level 1 is the newest open level, so the highlight starts on tile 1.
    Press(K::Right);
    ASSERT_EQ(Focus(), 1);
    Press(K::Escape);
    ASSERT_TRUE(Shows("BtnCancel")) << "the quit question";
    // If these keys got through, the highlight would move to tile 2 and Enter would raise the
    // "Locked" tip. The three checks below rule out both.
    Press(K::Right);
    Press(K::Return);
    EXPECT_EQ(Focus(), 1);
    EXPECT_EQ(State(), E_FlowState::Menu);
    EXPECT_EQ(Tip(), "") << "no tile was chosen behind the question";
    ASSERT_TRUE(Tap("BtnCancel"));
    Frames(1);
    ASSERT_TRUE(Tap("BtnUpgrades"));
    Press(K::Right);
    Press(K::Return);
    EXPECT_EQ(Panel(), "UIUpgradePanel");
    EXPECT_EQ(State(), E_FlowState::Menu);
    ASSERT_TRUE(Tap("BtnUpgradeBack"));
    Frames(1);
    // The highlight is still on tile 1, so one step right gives 2. A key heard on the upgrade
    // panel would have changed that result.
    Press(K::Right);
    EXPECT_EQ(Focus(), 2) << "back on the start screen the keys work again";
}

TEST_F(LevelKeysTest, TheKeysChooseNothingUnderAFullScreenAd) {
    using K = engine::KeyCode;
    // Winning level 3 alone opens level 4, although levels 1 and 2 are not won.
    Won(3, 1);
    Reopen();
    Press(K::Right);
    ASSERT_EQ(Focus(), 4);
    // An interstitial after the tenth level of a part opens over the start screen.
    Frames(181 * 60);
    ASSERT_TRUE(AdManager::instance()->ShowInter());
    Playable(4);
    Press(K::Left);
    Press(K::Return);
    EXPECT_EQ(Focus(), 4);
    EXPECT_EQ(State(), E_FlowState::Menu) << "no level started under the ad";
}

namespace {
class DebugLevelKeysTest : public LevelKeysTest {
  protected:
    void SetUp() override {
        // Has to come before the base SetUp, which brings up the screen that the tests find open.
        debug = true;
        LevelKeysTest::SetUp();
    }
};
}  // namespace

TEST_F(DebugLevelKeysTest, TheKeysChooseNothingUnderTheDebugDrawer) {
    using K = engine::KeyCode;
    Press(K::Right);
    ASSERT_EQ(Focus(), 1);
    // The same button opens and closes the drawer. After the second tap Enter starts the level,
    // which shows that the drawer alone held the key back.
    ASSERT_TRUE(Tap("GM_Toggle"));
    Frames(1);
    Press(K::Return);
    EXPECT_EQ(State(), E_FlowState::Menu) << "the first level did not start under the drawer";
    ASSERT_TRUE(Tap("GM_Toggle"));
    Frames(1);
    Playable(1);
    Press(K::Return);
    EXPECT_EQ(State(), E_FlowState::Play);
}

// ---- the paged layout ----

namespace {
class PagedLevelSelectTest : public LevelSelectTest {
  protected:
    void SetUp() override {
        paged = true;
        LevelSelectTest::SetUp();
    }
    static UILevelCtrl& Pages() { return *UILevelCtrl::instance(); }
    // The strip moves left as the pages go on, so page index n lies at -n times the page width.
    float StripX() { return Pages().parentLevel->localPosition().x; }
    float PageWidth() { return Pages().parentLevel->rect().width; }
    // Gives up after 600 frames without failing, so the checks that follow have to notice a slide
    // that never ends.
    void SettleSlide() {
        RunUntil([] { return !Pages().isMoving; }, 600);
    }
};
}  // namespace

TEST_F(PagedLevelSelectTest, EveryPageHoldsItsPartsTilesAndOnlyThePageInViewIsShown) {
    ASSERT_EQ(Pages().parts.size(), 5u);
    for (int part = 1; part <= 5; ++part) {
        // `parts` and `levels` count from 0, while the page names, `bigLevel->number`, `bigNum`
        // and `smallNum` count from 1.
        const UIPart& page = *Pages().parts[static_cast<size_t>(part - 1)];
        EXPECT_EQ(page.gameObject().name(), "Page_" + std::to_string(part));
        EXPECT_EQ(page.gameObject().activeSelf(), part == 1);
        EXPECT_EQ(page.bigLevel->number, part);
        for (int k = 0; k < 10; ++k) {
            ASSERT_TRUE(page.levels[static_cast<size_t>(k)]);
            EXPECT_EQ(page.levels[static_cast<size_t>(k)]->bigNum, part);
            EXPECT_EQ(page.levels[static_cast<size_t>(k)]->smallNum, k + 1);
        }
    }
    EXPECT_EQ(Tiles(), kOnlyFirstOpen);
}

TEST_F(PagedLevelSelectTest, ADragSlidesOnePageInMoveTimeAndStopsAtTheEnds) {
    const float width = PageWidth();
    ASSERT_GT(width, 0.0f);
    Drag(-120);
    EXPECT_TRUE(Pages().isMoving);
    // The index changes as soon as the slide starts, not when it ends, so `isMoving` is what tells
    // whether the page has arrived.
    EXPECT_EQ(Pages().curIndex, 1);
    // Drags during the slide are ignored.
    Drag(-120);
    EXPECT_EQ(Pages().curIndex, 1);
    const int frames = RunUntil([] { return !Pages().isMoving; }, 600);
    // The time is turned into frames at 60 a second. The margin of 12 frames is a fifth of a
    // second.
    EXPECT_NEAR(frames, Pages().moveTime * 60.0f, 12.0f);
    EXPECT_FLOAT_EQ(StripX(), -width);
    EXPECT_FALSE(Pages().parts[0]->gameObject().activeSelf()) << "the page gone out of view is switched off";
    EXPECT_TRUE(Pages().parts[1]->gameObject().activeSelf());

    // Three more drags lead from index 1 to 4. Each has to settle first, because a drag during a
    // slide is ignored.
    for (int i = 0; i < 3; ++i) {
        Drag(-120);
        SettleSlide();
    }
    ASSERT_EQ(Pages().curIndex, 4) << "the last page";
    Drag(-120);
    EXPECT_FALSE(Pages().isMoving) << "no slide starts beyond the last page";
    EXPECT_FLOAT_EQ(StripX(), -4 * width) << "a drag beyond it does not move the strip";
    Drag(120);
    SettleSlide();
    EXPECT_EQ(Pages().curIndex, 3);
    EXPECT_EQ(Tiles(), Marks(10, "L")) << "part 4 of a new profile";
    // A finger that hardly moves is no page turn.
    Drag(1.5f);
    EXPECT_EQ(Pages().curIndex, 3);
}

TEST_F(PagedLevelSelectTest, ASlideMovesTheStripEvenlyFromPageToPage) {
    const float width = PageWidth();
    // Setting the index and calling Move() slides over two pages at once, which a single drag does
    // not do.
    Pages().curIndex = 2;
    Pages().Move();
    // Adding a half before the cast rounds to the nearest frame instead of cutting the fraction
    // off.
    const int total = static_cast<int>(Pages().moveTime * 60.0f + 0.5f);
    Frames(total / 2);
    // Half of two pages is one page width, and the tolerance is a twentieth of a page.
    EXPECT_NEAR(StripX(), -2 * width * 0.5f, width * 0.05f) << "halfway after half the time";
    SettleSlide();
    EXPECT_FLOAT_EQ(StripX(), -2 * width);
}

TEST_F(PagedLevelSelectTest, ATapDuringASlideStartsNoLevel) {
    Drag(120);  // already on the first page: only clamps
    EXPECT_FALSE(Pages().isMoving);
    Pages().curIndex = 1;
    Pages().Move();
    ASSERT_TRUE(Pages().isMoving);
    // Calls the tile's handler directly, so the tile itself has to refuse the click, whatever a
    // finger could reach during the slide.
    Pages().parts[0]->levels[0]->BtnClick();
    EXPECT_EQ(State(), E_FlowState::Menu) << "ignored while the pages move";
    SettleSlide();
    Pages().curIndex = 0;
    Pages().Move();
    SettleSlide();
    ASSERT_TRUE(Tap("Small_1"));
    EXPECT_EQ(State(), E_FlowState::Play);
    EXPECT_EQ(Profile().CurLevelName(), "1");
    EXPECT_EQ(UILevelCtrl::selectBigNum(), 1);
}

TEST_F(PagedLevelSelectTest, ATileShowsTheMedalOfAFeverReachedSinceThePagesWereMade) {
    Won(1, 3);
    Won(2, 1);
    PlayLevel(kOpen, 3);
    // Level 3 is the current level, so the fever and the two stars go to it. The pages were made
    // in SetUp, before this, and have to take over the change on the way back to the menu.
    Profile().SetFeverForCurLevel();
    Profile().SetCurLevelStar(2);
    flow().BackToMenu();
    auto medal = [](int k) {
        return UILevelCtrl::instance()->parts[0]->levels[static_cast<size_t>(k - 1)]->imgMedal->enabled();
    };
    EXPECT_TRUE(medal(3));
    // Level 2 is won but had no fever, so a win alone brings no medal.
    EXPECT_FALSE(medal(2));
    EXPECT_EQ(Tiles(), (Marks{"3", "1", "2", "-", "L", "L", "L", "L", "L", "L"}));
}
