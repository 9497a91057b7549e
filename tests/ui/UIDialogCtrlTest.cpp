/*
 * Drives the static dialog operations of UIDialogCtrl against a small scene and checks three
 * things after each step: which windows are active, the order of the open-window stack, and where
 * the dim background sits among its siblings. The fixture builds one root that carries the
 * controller and the background, and the tests add windows beneath that same root so that sibling
 * indices can be compared. Windows come either from the scene or from templates, and the
 * controller treats the two differently when it hides everything. The last test destroys the root
 * to check the calls made without a controller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "support/TestWorld.h"
#include "ui/UIDialogCtrl.h"

using engine::GameObject;

namespace {
// A dialog controller whose windows and background share one parent.
class UIDialogCtrlTest : public testing_support::TestWorld {
  protected:
    // The background is created inside the callback, before any window, so it starts as child 0 of
    // the root. The controller is fetched through instance(), the same access the static
    // operations depend on.
    void SetUp() override {
        TestWorld::SetUp();
        root = scene().CreateUI("Dialogs", nullptr, [this](GameObject& g) {
            auto* c = g.AddComponent<UIDialogCtrl>();
            bg = g.scene().CreateUI("Dim", &g);
            bg->SetActive(false);
            c->background = engine::Ref<GameObject>(bg);
        });
        ctrl = UIDialogCtrl::instance();
    }
    // Windows start inactive, so a later activeSelf() of true can only come from the controller
    // opening them. Each one is appended after the background.
    GameObject* Window(const std::string& name) {
        GameObject* w = scene().CreateUI(name, root);
        w->SetActive(false);
        return w;
    }
    // Copies the open windows as raw pointers, bottom first and current window last, so that a
    // whole stack can be compared in one expectation.
    std::vector<GameObject*> Stack() const {
        std::vector<GameObject*> out;
        for (const auto& w : ctrl->openWindows)
            out.push_back(w.get());
        return out;
    }

    GameObject* root = nullptr;
    GameObject* bg = nullptr;
    UIDialogCtrl* ctrl = nullptr;
};
using Windows = std::vector<GameObject*>;
}  // namespace

TEST_F(UIDialogCtrlTest, WindowsStackWithTheBackgroundDirectlyBeneathTheTopOne) {
    GameObject* a = Window("A");
    GameObject* b = Window("B");
    UIDialogCtrl::OpenDialogByWindow(a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(bg->activeSelf());
    // The children start as Dim, A, B. Opening A gives B, Dim, A, hence index 2 for A and 1 for
    // the background. Opening B then gives A, Dim, B.
    EXPECT_EQ(a->GetSiblingIndex(), 2);
    EXPECT_EQ(bg->GetSiblingIndex(), 1);
    UIDialogCtrl::OpenDialogByWindow(b);
    EXPECT_EQ(Stack(), (Windows{a, b}));
    EXPECT_EQ(b->GetSiblingIndex(), 2);
    EXPECT_EQ(bg->GetSiblingIndex(), 1) << "the dim covers the older window";
    EXPECT_EQ(a->GetSiblingIndex(), 0);
    EXPECT_TRUE(UIDialogCtrl::HasWindow());
}

TEST_F(UIDialogCtrlTest, ClosingTheTopWindowKeepsTheBackgroundUntilTheLastOneCloses) {
    GameObject* a = Window("A");
    GameObject* b = Window("B");
    UIDialogCtrl::OpenDialogByWindow(a);
    UIDialogCtrl::OpenDialogByWindow(b);
    // Closing B leaves A on the stack, so the background has to stay. Only the second call empties
    // the stack and hides it.
    UIDialogCtrl::HideCurrent();
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(bg->activeSelf());
    UIDialogCtrl::HideCurrent();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_FALSE(bg->activeSelf());
    EXPECT_FALSE(UIDialogCtrl::HasWindow());
    UIDialogCtrl::HideCurrent();  // nothing open: nothing happens
    EXPECT_TRUE(Stack().empty());
}

TEST_F(UIDialogCtrlTest, ReopeningALowerWindowMovesItToTheTopWithoutACopy) {
    GameObject* a = Window("A");
    GameObject* b = Window("B");
    UIDialogCtrl::OpenDialogByWindow(a);
    UIDialogCtrl::OpenDialogByWindow(b);
    // The stack goes from A, B to B, A: the existing entry is moved, not added again. The repeat
    // below covers a window that is already on top.
    UIDialogCtrl::OpenDialogByWindow(a);
    EXPECT_EQ(Stack(), (Windows{b, a}));
    UIDialogCtrl::OpenDialogByWindow(a);
    EXPECT_EQ(Stack(), (Windows{b, a}));
}

TEST_F(UIDialogCtrlTest, HidingALowerWindowTakesItOutOfTheStackOnly) {
    GameObject* a = Window("A");
    GameObject* b = Window("B");
    UIDialogCtrl::OpenDialogByWindow(a);
    UIDialogCtrl::OpenDialogByWindow(b);
    UIDialogCtrl::HideWindow(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(Stack(), (Windows{b}));
    EXPECT_TRUE(bg->activeSelf());
    // A null window must leave the stack as it is, with B still open.
    UIDialogCtrl::HideWindow(nullptr);
    EXPECT_EQ(Stack(), (Windows{b}));
}

TEST_F(UIDialogCtrlTest, WindowsFromTemplatesAreKeptAndMadeAfreshWhenDestroyed) {
    GameObject* tpl = scene().CreateTemplate(
        "Quit", [](GameObject&) {}, true);
    UIDialogCtrl::OpenDialogByTemplate(tpl);
    GameObject* first = ctrl->currentWindow();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), root);
    UIDialogCtrl::HideCurrent();
    UIDialogCtrl::OpenDialogByTemplate(tpl);
    EXPECT_EQ(ctrl->currentWindow(), first) << "kept for reuse";

    UIDialogCtrl::HideCurrent();
    // The kept window is destroyed while closed, and a frame is run before the next open. The
    // controller must then notice that its entry no longer refers to a live window and make
    // another.
    scene().Destroy(first);
    Frames(1);
    UIDialogCtrl::OpenDialogByTemplate(tpl);
    GameObject* second = ctrl->currentWindow();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->activeSelf());
    // The new window takes over the template's entry; a second entry for the same template would
    // give 2.
    EXPECT_EQ(ctrl->dictWindow.size(), 1u);
}

TEST_F(UIDialogCtrlTest, HideAllClosesTheTemplateWindowsEmptiesTheStackAndHidesTheBackground) {
    GameObject* tpl = scene().CreateTemplate(
        "Quit", [](GameObject&) {}, true);
    GameObject* plain = Window("Plain");
    UIDialogCtrl::OpenDialogByTemplate(tpl);
    GameObject* fromTemplate = ctrl->currentWindow();
    UIDialogCtrl::OpenDialogByWindow(plain);
    // Both windows leave the stack, but only the one made from a template is deactivated. Code
    // that wants a scene window hidden as well has to do that itself.
    UIDialogCtrl::HideAll();
    EXPECT_TRUE(Stack().empty());
    EXPECT_FALSE(bg->activeSelf());
    EXPECT_FALSE(fromTemplate->activeSelf());
    EXPECT_TRUE(plain->activeSelf()) << "a window of the scene is not one of the template windows";
}

TEST_F(UIDialogCtrlTest, ATapOnTheBackgroundClosesTheTopWindowOnlyWhenAllowed) {
    GameObject* a = Window("A");
    UIDialogCtrl::OpenDialogByWindow(a);
    // With an argument this sets the permission, without one it reads it. The flag governs
    // background taps only, so OnClickClose below works while it is false.
    UIDialogCtrl::CanClickBgToClose(false);
    ctrl->OnClickBackGround();
    EXPECT_TRUE(a->activeSelf());
    ctrl->OnClickClose();
    EXPECT_FALSE(a->activeSelf()) << "the close button closes it anyway";

    UIDialogCtrl::OpenDialogByWindow(a);
    UIDialogCtrl::CanClickBgToClose(true);
    ctrl->OnClickBackGround();
    EXPECT_FALSE(a->activeSelf());
}

TEST_F(UIDialogCtrlTest, TheCloseButtonIsShownOnDemand) {
    GameObject* close = scene().CreateUI("Close", root);
    // The fixture leaves btnClose unset, so the test has to supply a button.
    ctrl->btnClose = engine::Ref<GameObject>(close);
    UIDialogCtrl::SetCloseButton(false);
    EXPECT_FALSE(close->activeSelf());
    UIDialogCtrl::SetCloseButton(true);
    EXPECT_TRUE(close->activeSelf());
}

TEST_F(UIDialogCtrlTest, WithoutAControllerOperationsLogAndQueriesAnswerNo) {
    // Destroying the root takes the controller and the background with it, so the fixture's
    // pointers must not be used after this frame.
    scene().Destroy(root);
    Frames(1);
    GameObject* w = scene().CreateUI("W");
    UIDialogCtrl::OpenDialogByWindow(w);
    UIDialogCtrl::OpenDialogByTemplate(w);
    UIDialogCtrl::HideCurrent();
    UIDialogCtrl::HideWindow(w);
    UIDialogCtrl::HideAll();
    UIDialogCtrl::SetCloseButton(true);
    // One error for each of the six operations above. The count is taken before the queries, so it
    // says nothing about whether they log.
    EXPECT_EQ(Errors("instance is null"), 6);
    EXPECT_FALSE(UIDialogCtrl::HasWindow());
    // There is no controller to hold the permission, so the read that follows still answers false.
    UIDialogCtrl::CanClickBgToClose(true);
    EXPECT_FALSE(UIDialogCtrl::CanClickBgToClose());
}
