/*
 * Plays the game into each of its screens, draws them through an offscreen window backend and
 * checks the colours found at fixed pixels. The fixture adds that backend to the game world, and
 * its helpers win or lose a level or click a named button. A test then lets enough frames pass for
 * a panel to settle, and Shot writes the scene to a PNG and loads it back. Faces of buttons are
 * checked at a single pixel, while texts are checked by counting the pixels of their colour in a
 * box. The pixel positions hold only for the 360 x 640 size set in SetUp.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "game/board/ParamsText.h"
#include "game/data/StaticLanguage.h"
#include "game/flow/FlowManager.h"
#include "game/flow/GamePlayManager.h"
#include "platform/Button.h"
#include "platform/Input.h"
#include "platform/Sprite.h"
#include "platform/sdl/SdlBackend.h"
#include "platform/sdl/ShotPixels.h"
#include "support/GameWorld.h"
#include "ui/UIPopupCtrl.h"

using engine::PixelCanvas;
using testing_support::LevelFromRows;

// The game's own screens as the window draws them, on a 360 x 640 offscreen screen: the panels' canvas of
// 720 x 1280 units at half scale, its centre at pixel (180, 320), y down in the picture. Each shot is looked
// at where its pieces are: the colour of a button, the white letters of a title.
using testing_support::At;
using testing_support::Describe;
using testing_support::Rgb;

namespace {

// Pixels of a box (left, top, right, bottom) that pass `test`.
template <class Fn>
int Count(const PixelCanvas& shot, int x0, int y0, int x1, int y1, Fn test) {
    // The right and bottom edges are left out: a box from (40, 540) to (320, 570) has 280 x 30 =
    // 8400 pixels.
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (test(At(shot, x, y))) ++n;
    return n;
}

// Strict on purpose for text: the blended rim of a white letter on a coloured face falls below 235
// in some channel, so mainly the cores of the strokes count.
bool White(Rgb c) {
    return c.r > 235 && c.g > 235 && c.b > 235;
}
bool Gold(Rgb c) {
    // Overlaps with Orange: (230, 170, 50) passes both, so a check of one does not rule out the
    // other.
    return c.r > 220 && c.g > 150 && c.g < 230 && c.b < 110;
}
bool Green(Rgb c) {
    // The margins are between channels, not absolute, so light and dark shades both pass: (40,
    // 160, 60) does, as 160 is over 90 and over 110.
    return c.g > c.r + 50 && c.g > c.b + 50;
}
bool Blue(Rgb c) {
    return c.b > c.r + 60 && c.b > c.g + 20;
}
bool Red(Rgb c) {
    return c.r > c.g + 70 && c.r > c.b + 70;
}
bool Orange(Rgb c) {
    return c.r > 200 && c.g > 90 && c.g < 190 && c.b < 90;
}
bool Ink(Rgb c) {
    return c.r < 110 && c.g < 110 && c.b < 140;
}
bool Teal(Rgb c) {
    // Green and blue must both stand more than 80 above red and lie less than 40 apart, as in (20,
    // 170, 160).
    return c.g > c.r + 80 && c.b > c.r + 80 && c.g + 40 > c.b && c.b + 40 > c.g;
}
bool Purple(Rgb c) {
    return c.r > c.g + 50 && c.b > c.g + 70;
}

class PanelShotsTest : public testing_support::GameWorld {
  protected:
    void SetUp() override {
        // Given before GameWorld::SetUp runs, so that whatever it builds can already read them.
        UseParams(testing_support::ParamsWith(
            {{"randomFoodCount", 0}, {"ItemCount", 0}, {"extraItemCount", 1000000}}));
        GameWorld::SetUp();
        engine::SdlConfig config;
        config.offscreen = true;
        config.width = 360;
        config.height = 640;
        config.audio = false;
        std::string error;
        backend = engine::CreateSdlBackend(config, error);
        // A skip here keeps the test body from running, but gtest still calls TearDown, which
        // therefore has to cope with a null backend.
        if (!backend) GTEST_SKIP() << "the window backend cannot start here: " << error;
    }
    void TearDown() override {
        // Let go before the base TearDown; left to the member's destructor, the backend would
        // outlive that step.
        backend.reset();
        GameWorld::TearDown();
        // The language setting is static and outlives the fixture, so the override is emptied for
        // the next test.
        StaticLanguage::SetRunOverride(std::nullopt);
    }
    void Language(StaticLanguage::LangType lang) {
        StaticLanguage::SetLanguage(lang);
        Frames(1);
    }
    // Saves what the screen shows and reads it back; kept in $SNAKE_SHOT_DIR when that is set.
    PixelCanvas Shot(const std::string& name) {
        // A variable that is set but empty counts as not set, and the picture goes to the test's
        // own folder.
        const char* keep = std::getenv("SNAKE_SHOT_DIR");
        std::filesystem::path file =
            (keep && *keep ? std::filesystem::path(keep) : dir.path()) / (name + ".png");
        PixelCanvas shot;
        // ADD_FAILURE rather than an ASSERT, which returns without a value and cannot be used in a
        // function that returns a canvas. The test goes on with the empty canvas.
        if (!backend->SaveScreenshot(scene(), file.string())) {
            ADD_FAILURE() << "no screenshot at " << file;
            return shot;
        }
        std::string error;
        if (!engine::LoadPng(file.string(), shot, error)) ADD_FAILURE() << error;
        return shot;
    }
    // Calls the button's Click directly, with no pointer and no position, so it does not show that
    // a finger could reach the button. The ASSERT leaves only this helper, not the test that
    // called it.
    void Tap(const std::string& name) {
        engine::GameObject* go = scene().Find(name);
        ASSERT_NE(go, nullptr) << name;
        go->GetComponent<engine::Button>()->Click();
    }
    // A level won with `stars` and a few coins, so that the video offer shows.
    void Win(int stars) {
        // `stars` must be 0 to 3, as 3 - stars is turned into an unsigned length. The row is five
        // wide whatever the count: 2 gives "HSS.D", 0 gives "H...D".
        const std::string row = "H" + std::string(static_cast<size_t>(stars), 'S') +
                                std::string(static_cast<size_t>(3 - stars), '.') + "D";
        const std::string free(row.size(), '.');
        PlayLevel(LevelFromRows({free, free, free, row}, 0));
        GamePlayManager::AddCoin(5);
        Press('D');
        RunUntil([&] { return flow().curState == E_FlowState::Success; }, 400);
        ASSERT_EQ(flow().curState, E_FlowState::Success);
        Frames(130);  // the whole show: 0.8 s, then 0.4 s a star
    }
    void Lose() {
        PlayLevel(LevelFromRows({"D..", "...", ".H."}, 0));
        GiveProof("1:W", 30);
        Press('S');
        RunUntil([&] { return flow().curState == E_FlowState::Failed; }, 400);
        Frames(65 + 30);  // the failed panel's wait, then its card growing in
    }

    std::unique_ptr<engine::Backend> backend;
};
}  // namespace

TEST_F(PanelShotsTest, TheHudShowsPauseLevelStarsAndCoins) {
    PlayLevel(LevelFromRows({"D....", ".....", "..H..", "....."}, 0), 13);
    flow().AddStar();
    Frames(2);
    PixelCanvas shot = Shot("hud");
    // Pixel (31, 24) is canvas position (-298, 592) from the centre: (31 - 180) * 2 across and
    // (320 - 24) * 2 up.
    EXPECT_TRUE(Blue(At(shot, 31, 24))) << "the pause button " << Describe(At(shot, 31, 24));
    EXPECT_GT(Count(shot, 62, 14, 110, 42, Ink), 40) << "the level's number is drawn";
    EXPECT_TRUE(Gold(At(shot, 147, 28))) << "the first star is lit " << Describe(At(shot, 147, 28));
    EXPECT_FALSE(Gold(At(shot, 213, 28))) << "the third is not " << Describe(At(shot, 213, 28));
    EXPECT_GT(Count(shot, 285, 14, 340, 42, Ink), 20) << "the coin count is drawn";
}

TEST_F(PanelShotsTest, ThePausePanelCoversTheGameWithItsButtons) {
    PlayLevel(LevelFromRows({"D....", ".....", "..H..", "....."}, 0));
    GiveProof("1:W", 30);
    Frames(2);
    // Taken before the tap, so that the same pixel can be compared with and without the veil,
    // whatever colour the level has there.
    PixelCanvas before = Shot("pause-before");
    Tap("BtnPause");
    Frames(20);
    PixelCanvas shot = Shot("pause");
    EXPECT_LT(At(shot, 20, 600).g, At(before, 20, 600).g - 60) << "the game is veiled";
    // Each button's face beside its white symbol.
    EXPECT_TRUE(Green(At(shot, 146, 237))) << "continue " << Describe(At(shot, 146, 237));
    EXPECT_TRUE(Orange(At(shot, 108, 323))) << "restart " << Describe(At(shot, 108, 323));
    EXPECT_TRUE(Blue(At(shot, 204, 323))) << "menu " << Describe(At(shot, 204, 323));
    EXPECT_TRUE(Teal(At(shot, 262, 388))) << "the hint " << Describe(At(shot, 262, 388));
    EXPECT_GT(Count(shot, 150, 376, 250, 400, White), 40) << "its label is drawn";
}

TEST_F(PanelShotsTest, TheFailedPanelsTitleReadsInBothLanguages) {
    for (auto lang : {StaticLanguage::LangType::EN, StaticLanguage::LangType::CN}) {
        SCOPED_TRACE(static_cast<int>(lang));
        // Chosen before the level is lost, so the panel opens with the language already in place.
        Language(lang);
        Lose();
        PixelCanvas shot = Shot(lang == StaticLanguage::LangType::CN ? "failed-cn" : "failed-en");
        EXPECT_TRUE(Red(At(shot, 100, 150))) << "the ribbon " << Describe(At(shot, 100, 150));
        EXPECT_GT(Count(shot, 90, 132, 270, 168, White), 80) << "its title is drawn";
        EXPECT_TRUE(Teal(At(shot, 262, 350))) << "the hint " << Describe(At(shot, 262, 350));
        EXPECT_GT(Count(shot, 150, 338, 250, 362, White), 40) << "its label is drawn";
        EXPECT_TRUE(Orange(At(shot, 190, 423))) << "restart " << Describe(At(shot, 190, 423));
        // Leaves the failed panel, so the second language starts from a game in play again.
        Tap("BtnFailedRestart");
    }
}

TEST_F(PanelShotsTest, TheSuccessPanelShowsTheStarsWonTheTitleAndTheOffer) {
    struct Case {
        int stars;
        StaticLanguage::LangType lang;
    };
    // Some, all and none of the stars, with the language changing from one turn to the next.
    for (const Case& c : {Case{2, StaticLanguage::LangType::EN}, Case{3, StaticLanguage::LangType::CN},
                          Case{0, StaticLanguage::LangType::EN}}) {
        SCOPED_TRACE(c.stars);
        Language(c.lang);
        Win(c.stars);
        PixelCanvas shot = Shot("success-" + std::to_string(c.stars));
        EXPECT_TRUE(Gold(At(shot, 110, 150))) << "the ribbon " << Describe(At(shot, 110, 150));
        EXPECT_GT(Count(shot, 90, 132, 270, 168, White), 80) << "its title is drawn";
        const int places[3][2] = {{100, 236}, {180, 222}, {260, 236}};
        // Star i is lit exactly when i < stars: with 2 won, places 0 and 1 must be gold and place
        // 2 must not.
        for (int i = 0; i < 3; ++i) {
            Rgb p = At(shot, places[i][0], places[i][1]);
            EXPECT_EQ(Gold(p), i < c.stars) << "star " << i + 1 << " " << Describe(p);
        }
        EXPECT_GT(Count(shot, 170, 285, 230, 318, Ink), 20) << "the level's coins are drawn";
        EXPECT_TRUE(Purple(At(shot, 120, 358))) << "the x2 offer " << Describe(At(shot, 120, 358));
        EXPECT_GT(Count(shot, 180, 342, 230, 374, White), 30) << "its x2 is drawn";
        EXPECT_TRUE(Green(At(shot, 225, 431))) << "next " << Describe(At(shot, 225, 431));
        Tap("BtnSuccessRestart");
    }
}

TEST_F(PanelShotsTest, TheMenuAndItsQuitQuestionReadInBothLanguages) {
    for (auto lang : {StaticLanguage::LangType::EN, StaticLanguage::LangType::CN}) {
        SCOPED_TRACE(static_cast<int>(lang));
        Language(lang);
        PlayLevel(LevelFromRows({"D....", "..H.."}, 0));
        flow().BackToMenu();
        Frames(30);  // the start screen has risen into place
        PixelCanvas menu = Shot("menu");
        EXPECT_TRUE(Green(At(menu, 34, 310))) << "the first level's tile " << Describe(At(menu, 34, 310));
        // The key stays down for one whole frame so that the game can see it, and is released so
        // that the next turn's press is a new one.
        engine::Input::PressKey(engine::KeyCode::Escape);
        Frames(1);
        engine::Input::ReleaseKey(engine::KeyCode::Escape);
        Frames(20);
        PixelCanvas quit = Shot(lang == StaticLanguage::LangType::CN ? "quit-cn" : "quit-en");
        EXPECT_GT(Count(quit, 80, 255, 280, 300, Ink), 150) << "the question is drawn";
        EXPECT_TRUE(Red(At(quit, 118, 355))) << "quit " << Describe(At(quit, 118, 355));
        EXPECT_GT(Count(quit, 75, 340, 160, 370, White), 30) << "its label is drawn";
        EXPECT_GT(Count(quit, 200, 340, 285, 370, White), 30) << "and cancel's";
        // Closes the question, so that the next turn can start a level.
        Tap("BtnCancel");
    }
}

TEST_F(PanelShotsTest, ATipRisesOverEverythingAndGoesAway) {
    PlayLevel(LevelFromRows({"D....", "..H.."}, 0));
    Frames(2);
    // Shows that the box has no white of its own; without this the count below would prove nothing
    // about the tip.
    PixelCanvas none = Shot("tip-none");
    // With the pause panel open, the tip has to be drawn above it to be seen.
    Tap("BtnPause");
    Frames(1);
    UIPopupCtrl::ShowTip("Ads is not ready");
    Frames(30);
    PixelCanvas shown = Shot("tip");
    EXPECT_GT(Count(shown, 40, 540, 320, 570, White), 100) << "its text is drawn";
    EXPECT_EQ(Count(none, 40, 540, 320, 570, White), 0);
    Frames(150);
    PixelCanvas gone = Shot("tip-gone");
    // The pause panel is still open here, so the zero also shows that it puts no white in this
    // box.
    EXPECT_EQ(Count(gone, 40, 540, 320, 570, White), 0) << "then it fades away";
}
