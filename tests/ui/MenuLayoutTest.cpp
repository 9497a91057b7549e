/*
 * Sets each screen size in turn, lets the layout run for some frames, then compares the world
 * rectangles of named pieces. RectOf looks a piece up, Inside and Overlap judge rectangles with
 * half a unit of tolerance, and ApartAndOnScreen applies both to a whole list. Pieces that lie on
 * top of one another by design must go into separate lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Screen.h"
#include "support/MenuWorld.h"

using engine::GameObject;
using engine::Rect;

// Where the menus' pieces land on screens of every shape: a phone in portrait, a narrow phone, a tablet, a
// desktop window in landscape. Everything a player taps or reads stays on the screen and clear of its
// neighbours.
namespace {

class MenuLayoutTest : public testing_support::MenuWorld {
  protected:
    Rect RectOf(const std::string& path) {
        GameObject* go = Obj(path);
        // A missing piece fails the test under its path, and the empty rectangle returned lets the
        // remaining pieces still be checked.
        EXPECT_NE(go, nullptr) << path;
        return go ? go->worldRect() : Rect{};
    }
    static bool Inside(const Rect& r) {
        const float w = static_cast<float>(engine::Screen::width());
        const float h = static_cast<float>(engine::Screen::height());
        return r.x >= -0.5f && r.y >= -0.5f && r.xMax() <= w + 0.5f && r.yMax() <= h + 0.5f;
    }
    // Pieces that merely touch are apart: they must share more than half a unit in both directions
    // to count. If a ends at 100, a neighbour starting at 99.6 is clear of it, as 99.6 is not
    // below 99.5, while one starting at 99 overlaps if their heights meet too.
    static bool Overlap(const Rect& a, const Rect& b) {
        return a.x < b.xMax() - 0.5f && b.x < a.xMax() - 0.5f && a.y < b.yMax() - 0.5f &&
               b.y < a.yMax() - 0.5f;
    }
    // Every piece on screen, and no two of them over each other.
    void ApartAndOnScreen(const std::vector<std::string>& pieces) {
        std::vector<Rect> rects;
        for (const std::string& p : pieces)
            rects.push_back(RectOf(p));
        for (size_t i = 0; i < rects.size(); ++i) {
            EXPECT_TRUE(Inside(rects[i])) << pieces[i];
            // Starting at i + 1 compares each pair once and never a piece with itself.
            for (size_t j = i + 1; j < rects.size(); ++j)
                EXPECT_FALSE(Overlap(rects[i], rects[j])) << pieces[i] << " and " << pieces[j];
        }
    }

    struct Size {
        int w, h;
    };
    const std::vector<Size> kScreens = {{720, 1280}, {360, 800}, {1536, 2048}, {1280, 720}, {1080, 1920}};
};

std::string Name(const std::string& stem, int i) {
    return stem + std::to_string(i);
}

}  // namespace

TEST_F(MenuLayoutTest, TheStartScreenFitsEveryScreen) {
    for (const Size& s : kScreens) {
        engine::Screen::SetSize(s.w, s.h);
        // The pieces are measured only after these frames, so that they have moved to their places
        // for the new size.
        Frames(30);
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        std::vector<std::string> pieces = {"MenuStars",    "MenuCoins",     "BtnMenuSound",
                                           "BtnMenuMusic", "BtnLanguage",   "TitleBar",
                                           "BtnPartRight", "BtnCharacters", "BtnUpgrades"};
        for (int i = 1; i <= 5; ++i)
            pieces.push_back(Name("Big_", i));
        for (int i = 1; i <= 10; ++i)
            pieces.push_back(Name("Small_", i));
        ApartAndOnScreen(pieces);
    }
}

TEST_F(MenuLayoutTest, TheCharacterAndUpgradeScreensFitEveryScreen) {
    ASSERT_TRUE(Tap("BtnCharacters"));
    for (const Size& s : kScreens) {
        engine::Screen::SetSize(s.w, s.h);
        Frames(30);
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        ApartAndOnScreen({"BtnCharBack", "UISnakeCtrl/Content/TopBar/Title",
                          "UISnakeCtrl/Content/TopBar/Coins", "Detail", "Char_snake", "Char_fog"});
        // A separate list, because these belong to the Detail area checked above and would count
        // as overlapping it.
        ApartAndOnScreen({"Detail/Name", "Detail/Ability", "BtnBuyOrSelect", "BtnCharSound"});
    }
    // BtnUpgrades is on the start screen, so the character screen has to be left first.
    ASSERT_TRUE(Tap("BtnCharBack"));
    ASSERT_TRUE(Tap("BtnUpgrades"));
    for (const Size& s : kScreens) {
        engine::Screen::SetSize(s.w, s.h);
        Frames(30);
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        ApartAndOnScreen({"BtnUpgradeBack", "UIUpgradePanel/Content/TopBar/Title",
                          "UIUpgradePanel/Content/TopBar/Coins", "Item_100001", "Item_100002"});
        // Again a list of its own: the parts of an item lie within that item's rectangle.
        ApartAndOnScreen({"Item_100001/Name", "Item_100001/Desc", "Item_100001/Icon", "BtnUpgrade_100001"});
    }
}
