/*
 * Starts levels on five screen sizes and compares the world rectangles of the HUD, the board and
 * the panel cards. The fixture hands over its parameters before the base class starts the scene.
 * In a round the screen size is set first, then a level is started and two frames run, and after
 * that the rectangles are measured. RectOf turns an object path into a rectangle, Inside and
 * Overlap judge it, and Describe words it for the failure message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/board/Edge.h"
#include "game/board/MapManager.h"
#include "game/board/ParamsText.h"
#include "game/flow/FlowManager.h"
#include "game/player/PlayerData.h"
#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "support/GameWorld.h"

using engine::GameObject;
using engine::Rect;
using testing_support::LevelFromRows;

// Where the HUD, the panels and the board land on screens of every shape: a phone in portrait, a narrow
// phone, a tablet, a desktop window in landscape. Nothing leaves the screen and nothing covers the board.
namespace {

class PanelLayoutTest : public testing_support::GameWorld {
  protected:
    void SetUp() override {
        // Has to come before the base SetUp, which starts the game scene. The base puts this
        // parameter file back after the engine's reset, so the scene starts with it.
        UseParams(testing_support::ParamsWith(
            {{"randomFoodCount", 0}, {"ItemCount", 0}, {"extraItemCount", 1000000}}));
        GameWorld::SetUp();
    }
    // The name before the first slash is looked up in the whole scene, inactive objects included,
    // and the rest is a path below it: "PausePanel/Content/Card" finds PausePanel, then
    // "Content/Card" under it. A missing object fails the test but returns a default Rect, so the
    // other pieces are still checked.
    Rect RectOf(const std::string& path) {
        const size_t slash = path.find('/');
        GameObject* go = scene().FindIncludingInactive(path.substr(0, slash));
        if (go && slash != std::string::npos) go = go->Find(path.substr(slash + 1));
        EXPECT_NE(go, nullptr) << path;
        return go ? go->worldRect() : Rect{};
    }
    // Allows half a unit for rounding: on a screen 720 wide a right edge at 720.4 passes and one
    // at 720.6 fails.
    static bool Inside(const Rect& r) {
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        return r.x >= -0.5f && r.y >= -0.5f && r.xMax() <= w + 0.5f && r.yMax() <= h + 0.5f;
    }
    // The comparisons are strict, so pieces that merely touch do not overlap: one ending at x 100
    // and another starting at x 100 pass.
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.xMax() && b.x < a.xMax() && a.y < b.yMax() && b.y < a.yMax();
    }
    std::string Describe(const Rect& r) {
        return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) +
               " x " + std::to_string(r.height) + ") on " + std::to_string(engine::Screen::width()) + "x" +
               std::to_string(engine::Screen::height());
    }

    struct Size {
        int w, h;
    };
    const std::vector<Size> kScreens = {{720, 1280}, {360, 800}, {1536, 2048}, {1280, 720}, {1080, 1920}};
    // A wide board and a tall one.
    const std::vector<std::string> kLevels = {
        LevelFromRows({"D......", ".......", ".......", "...H..."}, 0),
        LevelFromRows({"D....", ".....", ".....", ".....", ".....", ".....", ".....", ".....", ".....",
                       ".....", "..H.."},
                      0)};
};
}  // namespace

TEST_F(PanelLayoutTest, TheHudsPiecesStayOnScreenApartFromEachOtherAndOffTheBoard) {
    const std::vector<std::string> bar = {"BtnPause", "LevelPill", "StarPill", "CoinPill"};
    for (const Size& s : kScreens) {
        for (bool pad : {false, true}) {
            for (const std::string& level : kLevels) {
                // Size and pad setting are in place before the level starts, so the board is laid
                // out for them from its first frame.
                engine::Screen::SetSize(s.w, s.h);
                PlayerData::instance()->IsShowUICtrl(pad);
                PlayLevel(level);
                Frames(2);
                const Rect board = map().edge->gameObject().worldRect();
                SCOPED_TRACE("board " + Describe(board) + (pad ? " with the pad" : ""));
                EXPECT_TRUE(Inside(board));
                for (size_t i = 0; i < bar.size(); ++i) {
                    const Rect r = RectOf(bar[i]);
                    EXPECT_TRUE(Inside(r)) << bar[i] << " " << Describe(r);
                    EXPECT_FALSE(Overlap(r, board)) << bar[i] << " covers the board";
                    // Starting at i + 1 compares a pair once and no piece with itself: four pieces
                    // give six pairs.
                    for (size_t j = i + 1; j < bar.size(); ++j)
                        EXPECT_FALSE(Overlap(r, RectOf(bar[j]))) << bar[i] << " and " << bar[j];
                }
                // RectOf finds inactive objects too, so the direction buttons are judged just in
                // the rounds that turn the pad on.
                if (pad) {
                    for (const char* b : {"BtnUp", "BtnDown", "BtnLeft", "BtnRight"}) {
                        const Rect r = RectOf(b);
                        EXPECT_TRUE(Inside(r)) << b << " " << Describe(r);
                        EXPECT_FALSE(Overlap(r, board)) << b << " covers the board";
                    }
                }
            }
        }
    }
}

TEST_F(PanelLayoutTest, EveryPanelsCardFitsTheScreen) {
    const std::vector<std::string> cards = {"PausePanel/Content/Card", "FailedPanel/Content/Card",
                                            "SuccessPanel/Content/Card", "QuitDialog/Card", "TipView"};
    const std::vector<std::string> tops = {"PausePanel/Content/Card/Badge", "FailedPanel/Content/Card/Ribbon",
                                           "SuccessPanel/Content/Card/Ribbon"};
    for (const Size& s : kScreens) {
        engine::Screen::SetSize(s.w, s.h);
        // One level will do, since nothing of the board is measured here.
        PlayLevel(kLevels[0]);
        Frames(2);
        // No panel is opened for this; RectOf reaches inactive ones, so the cards are measured
        // where they lie.
        for (const std::string& c : cards) {
            const Rect r = RectOf(c);
            EXPECT_TRUE(Inside(r)) << c << " " << Describe(r);
        }
        // A badge or ribbon can stick out of its card, so a card that fits does not prove that
        // these do.
        for (const std::string& t : tops) {
            const Rect r = RectOf(t);
            EXPECT_TRUE(Inside(r)) << t << " " << Describe(r);
            EXPECT_FALSE(Overlap(r, RectOf("TopBar"))) << t << " meets the HUD's top bar";
        }
    }
}
