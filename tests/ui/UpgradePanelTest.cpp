#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "game/board/ResManager.h"
#include "game/data/StaticLanguage.h"
#include "game/data/StaticResItem.h"
#include "game/player/PlayerData.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/PointerInput.h"
#include "platform/Preferences.h"
#include "platform/SceneDrawer.h"
#include "platform/ScrollRect.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "support/MenuWorld.h"
#include "ui/UIUpgradeItem.h"
#include "ui/UIUpgradePanel.h"

using engine::GameObject;

namespace {

// The upgrade panel of the real scene, opened from the start screen, with the profile kept on disk.
class UpgradePanelTest : public testing_support::MenuWorld {
  protected:
    // The store is opened after the base set-up, so the test body works on this folder.
    void SetUp() override {
        MenuWorld::SetUp();
        engine::Preferences::Open(store.path());
    }
    // The ASSERT macros need a function returning void, and a failure returns from this helper
    // only, not from the calling test.
    void Open() {
        ASSERT_TRUE(Tap("BtnUpgrades"));
        ASSERT_EQ(Panel(), "UIUpgradePanel");
        Frames(1);
    }
    // The result is dereferenced without a check, so the id must exist in the item table.
    static const ModelResItem& Item(const std::string& id) { return *StaticResItem::GetModel(id); }
    // Reached pips of a row, as drawn.
    int Pips(const std::string& id) {
        const ResManager* lib = ResManager::templateInstance();
        int on = 0;
        for (int i = 1; i <= 5; ++i) {
            const auto* pip = Obj("Item_" + id + "/Pip" + std::to_string(i))->GetComponent<engine::Image>();
            // The comparison adds 1 for a pip drawn with the "on" sprite and 0 otherwise, so a row
            // at level 3 gives 3. The pips are numbered from 1 to 5, one for each level.
            on += pip->sprite() == lib->sprItemLevelOn;
        }
        return on;
    }
    std::string Price(const std::string& id) { return TextOf("BtnUpgrade_" + id + "/Price"); }
    bool Full(const std::string& id) { return Shows("Item_" + id + "/Full"); }

    // gtest builds a new fixture for each test, so no saved profile carries over from one test to
    // the next.
    testing_support::TempDir store;
};

}  // namespace

TEST_F(UpgradePanelTest, ANewProfileShowsEveryItemAtLevelOneWithItsFirstPrice) {
    Open();
    int rows = 0;
    // The expectations come from the table itself, so an item added there is checked without
    // changing this test.
    for (const ModelResItem& item : StaticResItem::instance()->dictModel) {
        const std::string id = item.templateID();
        SCOPED_TRACE(id);
        ASSERT_TRUE(Shows("Item_" + id)) << "a row for every item that can be upgraded";
        EXPECT_EQ(Pips(id), 1);
        EXPECT_EQ(Price(id), std::to_string(item.Upgrade1()));
        EXPECT_FALSE(Full(id));
        EXPECT_EQ(TextOf("Item_" + id + "/Name"), item.NameEn());
        EXPECT_EQ(Obj("Item_" + id + "/Icon")->GetComponent<engine::Image>()->sprite(),
                  ResManager::GetItem(item.Res()));
        ++rows;
    }
    // The rows stand one under the other in table order.
    float previous = 1e9f;
    for (const ModelResItem& item : StaticResItem::instance()->dictModel) {
        const float y = Obj("Item_" + item.templateID())->position().y;
        // Positions grow upwards, so each row must lie strictly lower than the one before; the
        // large start value lets the first row pass.
        EXPECT_LT(y, previous) << item.templateID();
        previous = y;
    }
    EXPECT_EQ(TextOf("Item_100005/Desc"), "Increase 3 body lengths") << "the strength at level 1 quoted";
}

TEST_F(UpgradePanelTest, UpgradingWithExactlyThePriceLeavesNoCoinsAndSavesBothChangesOnce) {
    Open();
    const int price = Item("100005").Upgrade1();
    Profile().Coin(price);
    engine::Audio::ClearHistory();
    // The coins are set and the sound history is cleared before this point, so the write and the
    // sound checked below belong to the tap alone.
    const int writes = engine::Preferences::writes();
    ASSERT_TRUE(Tap("BtnUpgrade_100005"));
    // Exactly one write means the payment and the level reach the disk together. With two, a stop
    // in between could leave one without the other.
    EXPECT_EQ(engine::Preferences::writes(), writes + 1);
    EXPECT_EQ(Profile().Coin(), 0);
    EXPECT_EQ(Profile().GetItemLevel("100005"), 2);
    EXPECT_EQ(Tip(), "Growing Up") << "the tip of the level before the upgrade";
    const std::vector<std::string>& heard = engine::Audio::history();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "item_upgrade"), 1) << "beside the button's click";
    EXPECT_EQ(Pips("100005"), 2);
    EXPECT_EQ(Price("100005"), std::to_string(Item("100005").Upgrade2()));
    EXPECT_EQ(TextOf("Item_100005/Desc"), "Increase 5 body lengths") << "the strength at the new level";
    // What a sudden end of the game would leave on disk: both the coins paid and the level bought.
    PlayerData& p = Profile();
    // Reopening the store and loading replaces the values held in memory, so the two expectations
    // below test what was written. p is the same profile object the game uses, not a copy.
    engine::Preferences::Open(store.path());
    p.LoadData();
    EXPECT_EQ(p.Coin(), 0);
    EXPECT_EQ(p.GetItemLevel("100005"), 2);
}

TEST_F(UpgradePanelTest, TooFewCoinsChangeNothing) {
    Open();
    // One coin short is the closest failing case; the test above covers the exact price. A refusal
    // must also leave the store unwritten.
    Profile().Coin(Item("100001").Upgrade1() - 1);
    const int writes = engine::Preferences::writes();
    ASSERT_TRUE(Tap("BtnUpgrade_100001"));
    EXPECT_EQ(Tip(), "Insufficient balance");
    EXPECT_EQ(Profile().GetItemLevel("100001"), 1);
    EXPECT_EQ(Profile().Coin(), Item("100001").Upgrade1() - 1);
    EXPECT_EQ(engine::Preferences::writes(), writes);
    EXPECT_EQ(Pips("100001"), 1);
}

TEST_F(UpgradePanelTest, TheFourthUpgradeReachesTheTopAndAFurtherTapSaysSo) {
    Open();
    const ModelResItem& magnet = Item("100009");
    const int prices[] = {magnet.Upgrade1(), magnet.Upgrade2(), magnet.Upgrade3(), magnet.Upgrade4()};
    const char* tips[] = {"Growing Up", "Strengthen", "Powerful", "Perfect"};
    int total = 0;
    for (int p : prices)
        total += p;
    // The 7 extra coins must survive all four purchases, which shows that each step charged its
    // own price and nothing more.
    Profile().Coin(total + 7);
    // The tip belongs to the level before the tap and the pips to the level after it. For i = 0
    // that is "Growing Up" with 2 pips; for i = 3 it is "Perfect" with 5 pips, the only step where
    // the full mark appears.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(Tap("BtnUpgrade_100009"));
        EXPECT_EQ(Tip(), tips[i]);
        EXPECT_EQ(Pips("100009"), i + 2);
        EXPECT_EQ(Full("100009"), i == 3);
    }
    EXPECT_EQ(Profile().Coin(), 7);
    EXPECT_FALSE(Shows("BtnUpgrade_100009")) << "no price at the top";
    EXPECT_EQ(TextOf("Item_100009/Full/Max"), "MAX");
    // The top level is reached: the button is gone, and a tap that still reaches the row's handler buys
    // nothing.
    Obj("Item_100009")->GetComponent<UIUpgradeItem>()->OnClick();
    EXPECT_EQ(Tip(), "Has reached the highest level");
    EXPECT_EQ(Profile().GetItemLevel("100009"), 5);
    EXPECT_EQ(Profile().Coin(), 7);
}

TEST_F(UpgradePanelTest, NamesAndDescriptionsFollowTheLanguageWhenThePanelShowsAgain) {
    Open();
    EXPECT_EQ(TextOf("Item_100009/Name"), "Magnet");
    // The panel is left before the language changes, so its rows have to take up the new language
    // when they are shown again. The start screen is visible during the change and must follow
    // immediately.
    ASSERT_TRUE(Tap("BtnUpgradeBack"));
    EXPECT_EQ(Panel(), "UILevelCtrl");
    ASSERT_TRUE(Tap("BtnLanguage"));
    EXPECT_TRUE(StaticLanguage::IsCn());
    EXPECT_EQ(TextOf("BtnUpgrades/Label"), "升级") << "the start screen follows at once";
    ASSERT_TRUE(Tap("BtnUpgrades"));
    EXPECT_EQ(TextOf("Item_100009/Name"), "磁铁");
    EXPECT_EQ(TextOf("Item_100009/Desc"), "吸收附近的果实和道具，作用时间为10秒");
    EXPECT_EQ(TextOf("UIUpgradePanel/Content/TopBar/Title"), "升级");
}

namespace {

// Writes down where every piece of a frame goes, by picture name or by text.
class Pieces : public engine::DrawSurface {
  public:
    struct Drawn {
        std::string what;
        engine::Rect dst;
    };
    bool DrawSprite(const engine::Sprite& sprite, engine::PictureRect, engine::Rect dst,
                    const engine::Placement&, engine::Color) override {
        drawn.push_back({sprite.name, dst});
        return true;
    }
    void Fill(engine::Rect dst, const engine::Placement&, engine::Color) override {
        drawn.push_back({"", dst});
    }
    bool Set(const std::string& text, const engine::TextStyle&, engine::SetText& out) override {
        out.width = 10 * static_cast<int>(text.size());
        out.height = 20;
        out.picture = &*texts.insert(text).first;
        return true;
    }
    void DrawText(const engine::SetText& text, engine::PictureRect, engine::Color, engine::Rect dst,
                  const engine::Placement&) override {
        drawn.push_back({*static_cast<const std::string*>(text.picture), dst});
    }
    std::set<std::string> texts;
    std::vector<Drawn> drawn;
};

}  // namespace

// The top bar is see-through: rows scrolled up under it must not show there (nor over the back button and the
// coins), so the list is drawn only inside its own view, the rows at its edge cut through.
TEST_F(UpgradePanelTest, RowsScrolledUpAreDrawnOnlyInsideTheListsView) {
    Open();
    Frames(2);
    GameObject* list = Obj("UIUpgradePanel/Content/ItemList");
    list->GetComponent<engine::ScrollRect>()->MoveContent({0, 250});
    Frames(1);
    // What only the rows draw: their cards, bars, icons and pips, and their texts.
    std::set<std::string> rowPieces = {"ui_card", "ui_bar",
                                       ResManager::templateInstance()->sprItemLevelOn->name,
                                       ResManager::templateInstance()->sprItemLevelOff->name};
    for (const ModelResItem& item : StaticResItem::instance()->dictModel) {
        rowPieces.insert(ResManager::GetItem(item.Res())->name);
        for (const char* part : {"/Name", "/Desc"})
            rowPieces.insert(TextOf("Item_" + item.templateID() + part));
        rowPieces.insert(Price(item.templateID()));
    }
    rowPieces.erase("coin");  // the coin box of the bar shows one too
    engine::SceneDrawer drawer;
    Pieces surface;
    drawer.Changed(scene(), surface);
    drawer.DrawRecorded(surface);
    const engine::Rect view = list->worldRect();
    int rows = 0;
    int cut = 0;
    for (const Pieces::Drawn& d : surface.drawn) {
        if (!rowPieces.count(d.what)) continue;
        ++rows;
        // The view's edges, on whole pixels.
        EXPECT_LE(d.dst.yMax(), view.yMax() + 0.5f) << d.what << " shows above the list";
        EXPECT_GE(d.dst.y, view.y - 0.5f) << d.what << " shows below the list";
        cut += std::fabs(d.dst.yMax() - view.yMax()) <= 0.5f;
    }
    EXPECT_GT(rows, 20);
    EXPECT_GT(cut, 0) << "the first row in view is cut at the top of the list";
}

// On the desktop the wheel scrolls the list; a row below the screen is out of a finger's reach (and of a
// script's tap) until it is scrolled into view.
TEST_F(UpgradePanelTest, TheWheelBringsTheLastRowIntoReach) {
    Open();
    Frames(30);
    auto* last = Obj("BtnUpgrade_100013")->GetComponent<engine::Button>();
    EXPECT_FALSE(engine::PointerInput::Reachable(scene(), *last)) << "below the screen at first";
    const float before = Obj("Item_100013")->position().y;
    engine::Input::SetPointer(Obj("UIUpgradePanel/Content/ItemList")->worldRect().center());
    for (int notch = 0; notch < 10; ++notch) {
        engine::Input::TurnWheel({0, -1});
        engine::PointerInput::Step(scene());
        Frames(1);
    }
    EXPECT_GT(Obj("Item_100013")->position().y, before) << "the rows moved up";
    EXPECT_TRUE(engine::PointerInput::Reachable(scene(), *last));
    EXPECT_FALSE(
        engine::PointerInput::Reachable(scene(), *Obj("BtnUpgrade_100001")->GetComponent<engine::Button>()))
        << "the first row went up under the top bar";
}
