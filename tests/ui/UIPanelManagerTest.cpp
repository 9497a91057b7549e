/*
 * Checks how UIPanelManager registers panels, switches between them and goes back, with a dialog
 * controller on the same root because the back key serves both. A panel registers itself when it
 * starts, so tests create panels, run a frame, and only then open them by name. The manager tracks
 * one current panel; the show type of the panel being opened decides whether the previous one is
 * hidden. Panels made from templates are kept for reuse, and a back operation follows what the
 * current panel names as its target.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Scene.h"
#include "support/TestWorld.h"
#include "ui/UIDialogCtrl.h"
#include "ui/UIPanel.h"
#include "ui/UIPanelManager.h"

using engine::GameObject;
using ShowType = UIPanel::ShowType;
using ReferType = UIPanel::ReferType;

namespace {
// One user-interface root with a panel manager and a dialog controller; panels are added as its children
// and have registered once a frame has run.
class UIPanelManagerTest : public testing_support::TestWorld {
  protected:
    // Both components sit on one root, so destroying it removes the manager and the dialog
    // controller together.
    void SetUp() override {
        TestWorld::SetUp();
        root = scene().CreateUI("UI", nullptr, [](GameObject& g) {
            g.AddComponent<UIPanelManager>();
            g.AddComponent<UIDialogCtrl>();
        });
    }
    // The settings are written in the creation callback, so they are in place before the panel
    // starts and registers. Call Frames(1) before looking the panel up by name.
    UIPanel* Panel(const std::string& name, ShowType show = ShowType::Toggle, bool first = false) {
        GameObject* go = scene().CreateUI(name, root, [show, first](GameObject& g) {
            auto* p = g.AddComponent<UIPanel>();
            p->showType = show;
            p->isFirstPanel = first;
        });
        return go->GetComponent<UIPanel>();
    }
    static GameObject* Current() { return UIPanelManager::CurrentPanel(); }
    // The key is down for exactly one frame and released afterwards, so each call counts as one
    // press and can be repeated.
    void PressBack() {
        engine::Input::PressKey(engine::KeyCode::Escape);
        Frames(1);
        engine::Input::ReleaseKey(engine::KeyCode::Escape);
    }

    GameObject* root = nullptr;
};
}  // namespace

TEST_F(UIPanelManagerTest, PanelsRegisterBeforeTheirFirstFrameAndTheFirstPanelBecomesCurrent) {
    UIPanel* menu = Panel("Menu", ShowType::Toggle, true);
    UIPanel* hidden = Panel("Shop");
    // This has to happen before the first frame: an inactive panel does not start and therefore
    // stays unknown to the manager until it is activated and a frame has run.
    hidden->gameObject().SetActive(false);
    EXPECT_EQ(Current(), nullptr) << "nothing is current before the panels start";
    Frames(1);
    EXPECT_EQ(Current(), &menu->gameObject());
    EXPECT_EQ(UIPanelManager::OpenPanel("Shop"), nullptr) << "a panel never active has not registered";
    EXPECT_EQ(Infos("Don't find panel, name is Shop"), 1);
    EXPECT_EQ(Current(), &menu->gameObject()) << "a failed open leaves the current panel";

    hidden->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(UIPanelManager::OpenPanel("Shop"), &hidden->gameObject());
}

TEST_F(UIPanelManagerTest, ASecondPanelOfTheSameNameIsRefusedAndTheFirstStays) {
    UIPanel* first = Panel("Menu");
    Panel("Menu");
    Frames(1);
    EXPECT_EQ(Errors("panel already added "), 1);
    // The refusal must not replace the entry, so the name still leads to the panel created first.
    EXPECT_EQ(UIPanelManager::instance()->dictPanel.at("Menu").get(), &first->gameObject());
}

TEST_F(UIPanelManagerTest, ATogglePanelHidesTheCurrentOneAnAdditionalPanelLeavesItVisible) {
    UIPanel* game = Panel("Game", ShowType::Toggle, true);
    UIPanel* shop = Panel("Shop");
    UIPanel* hint = Panel("Hint", ShowType::Additional);
    Frames(1);

    // The additional panel becomes current although Game stays visible. That is why opening Shop
    // next hides Hint and not Game: only the current panel is considered, not everything on
    // screen.
    EXPECT_EQ(UIPanelManager::OpenPanel("Hint"), &hint->gameObject());
    EXPECT_TRUE(game->gameObject().activeSelf()) << "an additional panel opens over the current one";
    EXPECT_EQ(Current(), &hint->gameObject());

    UIPanelManager::OpenPanel("Shop");
    EXPECT_FALSE(hint->gameObject().activeSelf()) << "a toggle panel hides the current one";
    EXPECT_TRUE(game->gameObject().activeSelf()) << "and only the current one";
    EXPECT_TRUE(shop->gameObject().activeSelf());
}

TEST_F(UIPanelManagerTest, OpeningTheCurrentPanelAgainChangesNothing) {
    UIPanel* game = Panel("Game", ShowType::Toggle, true);
    Frames(1);
    // The panel is switched off by hand, so a reopening that did more than return the current
    // panel would show up as activeSelf() turning true.
    game->gameObject().SetActive(false);
    EXPECT_EQ(UIPanelManager::OpenPanel(&game->gameObject()), &game->gameObject());
    EXPECT_FALSE(game->gameObject().activeSelf()) << "not re-activated";
    // The cast selects the overload that takes an object, so this tests a null panel and not a
    // name.
    EXPECT_EQ(UIPanelManager::OpenPanel(static_cast<GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(Current(), &game->gameObject());
}

TEST_F(UIPanelManagerTest, AnOpenedPanelIsDrawnAboveItsSiblingsUnlessTheManagerKeepsTheOrder) {
    UIPanel* a = Panel("A", ShowType::Toggle, true);
    UIPanel* b = Panel("B", ShowType::Additional);
    UIPanel* c = Panel("C", ShowType::Additional);
    Frames(1);
    // A is already current, so this call moves nothing and the order stays A, B, C. Opening B then
    // gives A, C, B, so B is at 2 and C at 1. Had A been moved too, C would end at 0.
    UIPanelManager::OpenPanel("A");
    UIPanelManager::OpenPanel("B");
    EXPECT_EQ(b->gameObject().GetSiblingIndex(), 2);
    EXPECT_EQ(c->gameObject().GetSiblingIndex(), 1);

    // With the flag off, A becomes current again but keeps index 0 instead of moving to the end.
    UIPanelManager::instance()->setHierarchy = false;
    UIPanelManager::OpenPanel("A");
    EXPECT_EQ(a->gameObject().GetSiblingIndex(), 0);
}

TEST_F(UIPanelManagerTest, APanelFromATemplateIsMadeOnceUnderTheParentAndKept) {
    GameObject* holder = scene().CreateUI("Panels", root);
    UIPanelManager::instance()->mParentPanel = engine::Ref<GameObject>(holder);
    GameObject* tpl = scene().CreateTemplate(
        "Shop", [](GameObject& g) { g.AddComponent<UIPanel>(); }, true);
    Frames(1);

    GameObject* shop = UIPanelManager::OpenPanelByTemplate(tpl);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->parent(), holder);
    EXPECT_NE(shop, tpl);
    // The frame lets the copy's own UIPanel start. Its registration under the name Shop must not
    // be refused as a duplicate of the entry the manager made when it created the copy.
    Frames(1);
    EXPECT_EQ(Errors("panel already added "), 0) << "the copy shares its template's name";
    // Makes another object current first, so the next call has to find the kept copy and cannot
    // succeed merely because Shop is already current.
    UIPanelManager::OpenPanel(root);
    EXPECT_EQ(UIPanelManager::OpenPanelByTemplate(tpl), shop) << "kept for reuse";
    EXPECT_EQ(holder->childCount(), 1u);
    EXPECT_EQ(UIPanelManager::OpenPanelByTemplate(nullptr), nullptr);
}

TEST_F(UIPanelManagerTest, TheBackOperationOpensWhatThePanelNamesThenRaisesItsEvent) {
    // One row for each way a panel can name its back target. With byRefer the object reference is
    // set, and refer tells whether to open that object itself or a copy of it; otherwise only the
    // name is used. In the last row neither is set, so Shop stays current.
    struct Case {
        const char* what;
        bool byRefer;
        ReferType refer;
        std::string name;
        const char* opened;  // the current panel afterwards
    };
    const Case cases[] = {
        {"a panel of the scene", true, ReferType::Target, "", "Home"},
        {"a template", true, ReferType::Template, "", "HomeCopy"},
        {"a name", false, ReferType::Target, "Home", "Home"},
        {"nothing", false, ReferType::Target, "", "Shop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh scene and manager. The calls stay balanced with those of gtest:
        // the first TearDown ends the world gtest set up, and the last SetUp is ended by gtest
        // after the test.
        TearDown();
        SetUp();
        UIPanel* home = Panel("Home");
        UIPanel* shop = Panel("Shop", ShowType::Toggle, true);
        GameObject* tpl = scene().CreateTemplate(
            "HomeCopy", [](GameObject& g) { g.AddComponent<UIPanel>(); }, true);
        if (c.byRefer)
            shop->backPanelRefer =
                engine::Ref<GameObject>(c.refer == ReferType::Target ? &home->gameObject() : tpl);
        shop->refer = c.refer;
        shop->backPanelName = c.name;
        int backs = 0;
        // The handler refers to a counter that lives for one pass of the loop, so the event must
        // not be raised after that pass ends.
        shop->eventBack += [&] { ++backs; };
        Frames(1);

        UIPanelManager::BackCurrentPanel();
        ASSERT_NE(Current(), nullptr);
        // A copy carries its template's name, so this comparison works for the template row too.
        EXPECT_EQ(Current()->name(), c.opened);
        EXPECT_EQ(backs, 1) << "raised also when nothing was opened";
    }
}

TEST_F(UIPanelManagerTest, TheBackKeyClosesTheTopDialogElseGoesBackOnePanel) {
    UIPanel* home = Panel("Home");
    UIPanel* game = Panel("Game", ShowType::Toggle, true);
    game->backPanelName = "Home";
    GameObject* w1 = scene().CreateUI("W1", root);
    GameObject* w2 = scene().CreateUI("W2", root);
    Frames(1);
    // W2 is opened last and is on top, so the three presses below close W2, then W1, and only then
    // go from Game to Home.
    UIDialogCtrl::OpenDialogByWindow(w1);
    UIDialogCtrl::OpenDialogByWindow(w2);

    PressBack();
    EXPECT_FALSE(w2->activeSelf());
    EXPECT_TRUE(w1->activeSelf()) << "one press closes one dialog";
    EXPECT_EQ(Current(), &game->gameObject());
    PressBack();
    EXPECT_FALSE(w1->activeSelf());
    EXPECT_EQ(Current(), &game->gameObject()) << "the panel stays while a dialog was closed";
    PressBack();
    EXPECT_EQ(Current(), &home->gameObject());
    EXPECT_FALSE(game->gameObject().activeSelf());
}

TEST_F(UIPanelManagerTest, ThePanelWithoutAPanelComponentHidesTheCurrentOneAndIgnoresTheBackKey) {
    UIPanel* game = Panel("Game", ShowType::Toggle, true);
    GameObject* plain = scene().CreateUI("Plain", root);
    Frames(1);
    // Without a UIPanel there is no show type to read, and the object is handled like a toggle
    // panel. It names no back target either, so the back key leaves it current.
    UIPanelManager::OpenPanel(plain);
    EXPECT_FALSE(game->gameObject().activeSelf());
    PressBack();
    EXPECT_EQ(Current(), plain);
}

TEST_F(UIPanelManagerTest, WithoutAManagerEveryOperationLogsAndDoesNothing) {
    scene().Destroy(root);
    Frames(1);
    GameObject* loose = scene().CreateUI("Loose");
    EXPECT_EQ(UIPanelManager::OpenPanel(loose), nullptr);
    EXPECT_EQ(UIPanelManager::OpenPanel("Loose"), nullptr);
    EXPECT_EQ(UIPanelManager::OpenPanelByTemplate(loose), nullptr);
    UIPanelManager::BackCurrentPanel();
    UIPanelManager::AddPanel(loose);
    UIPanelManager::SetCurrentPanel(loose);
    // One error for each of the six calls above, including those that return nothing.
    // CurrentPanel() is asked after the count and simply answers null.
    EXPECT_EQ(Errors("instance is null"), 6);
    EXPECT_EQ(UIPanelManager::CurrentPanel(), nullptr);
}
