/*
 * Checks small button components by clicking them and looking at the controllers they act on: the
 * current panel, the open dialog windows, the tip view, the log and the application. SetUp builds
 * one user-interface root that holds all three controllers, and Make() hangs each button under
 * test below it. Tap() clicks the engine button beside the component, so the path from click to
 * controller is covered as well. The tip view's clip counts its own starts, which lets a restarted
 * tip be told from one that merely goes on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/data/StaticLanguage.h"
#include "platform/Animator.h"
#include "platform/Application.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "support/TestWorld.h"
#include "ui/UIBtnHideDialog.h"
#include "ui/UIBtnOpenDialog.h"
#include "ui/UIBtnOpenPanel.h"
#include "ui/UIBtnQuitGame.h"
#include "ui/UIBtnShowTip.h"
#include "ui/UIDialogCtrl.h"
#include "ui/UIOpenUrl.h"
#include "ui/UIPanel.h"
#include "ui/UIPanelManager.h"
#include "ui/UIPopupCtrl.h"
#include "ui/UIPopupItem.h"

using engine::GameObject;

namespace {
// A user-interface root with the three controllers, two panels ("Home" current, "Shop"), a panel template,
// two dialog windows and the tip view, whose "PopupTip" state counts how often it starts.
class UIButtonsTest : public testing_support::EnglishTestWorld {
  protected:
    void SetUp() override {
        EnglishTestWorld::SetUp();
        root = scene().CreateUI("UI", nullptr, [this](GameObject& g) {
            g.AddComponent<UIPanelManager>();
            g.AddComponent<UIDialogCtrl>();
            auto* popup = g.AddComponent<UIPopupCtrl>();
            engine::Scene& s = g.scene();
            // Marks "Home" as the panel to open first, so the tests start with a known current
            // panel.
            s.CreateUI("Home", &g, [](GameObject& p) { p.AddComponent<UIPanel>()->isFirstPanel = true; });
            s.CreateUI("Shop", &g, [](GameObject& p) { p.AddComponent<UIPanel>(); });
            w1 = s.CreateUI("W1", &g);
            w2 = s.CreateUI("W2", &g);
            // Both windows start switched off, so a window found active was opened by a button.
            w1->SetActive(false);
            w2->SetActive(false);
            GameObject* tip = s.CreateUI("Tip", &g, [this](GameObject& t) {
                auto* item = t.AddComponent<UIPopupItem>();
                item->txtTip = engine::Ref<engine::Text>(t.AddComponent<engine::Text>());
                auto* anim = t.AddComponent<engine::Animator>();
                engine::AnimationClip clip;
                clip.length = 1.0f;
                // A sample at time zero marks a start of the state. Later samples have a greater
                // time and are not counted.
                clip.sample = [this](GameObject&, float time) {
                    if (time == 0.0f) ++tipStarts;
                };
                anim->AddState("PopupTip", clip);
                item->anim = engine::Ref<engine::Animator>(anim);
            });
            // The tip view is made inside this same call, so the controller gets its item only
            // here, once the view is complete.
            popup->item = engine::Ref<UIPopupItem>(tip->GetComponent<UIPopupItem>());
        });
        shopTemplate = scene().CreateTemplate(
            "Bag", [](GameObject& p) { p.AddComponent<UIPanel>(); }, true);
        // One frame lets the new components start before a test uses them.
        Frames(1);
    }
    // A button object carrying the component T, set up by `setup`; tapped by Tap().
    template <class T>
    T* Make(std::function<void(T&)> setup) {
        // The running number gives each button its own name, so Find() on the root cannot mix them
        // up.
        GameObject* go = scene().CreateUI("Btn" + std::to_string(buttons++), root, [&](GameObject& g) {
            g.AddComponent<engine::Button>();
            // `setup` fills in the fields while the object is being made, so they are in place
            // before any tap.
            setup(*g.AddComponent<T>());
        });
        return go->GetComponent<T>();
    }
    static bool Tap(engine::Component* c) { return c->GetComponent<engine::Button>()->Click(); }
    static std::string Current() {
        // Gives an empty string when no panel is open, so a test can compare names without a null
        // check.
        GameObject* p = UIPanelManager::CurrentPanel();
        return p ? p->name() : "";
    }
    std::string TipText() const { return root->Find("Tip")->GetComponent<engine::Text>()->text(); }

    GameObject* root = nullptr;
    GameObject* w1 = nullptr;
    GameObject* w2 = nullptr;
    // Creates panels named "Bag", not "Shop", so that the name tells which of the two was opened.
    GameObject* shopTemplate = nullptr;
    int buttons = 0;
    int tipStarts = 0;
};
}  // namespace

TEST_F(UIButtonsTest, AnOpenPanelButtonOpensItsReferenceElseItsName) {
    using R = UIBtnOpenPanel::ReferType;
    struct Case {
        const char* what;
        int refer;  // 0 none, 1 the "Shop" panel, 2 the template
        R type;
        std::string name;
        std::string current;
    };
    // The first case sets both a reference to "Shop" and the name "Home", and the reference has to
    // win. With `refer` 0 the reference stays unset, so the name decides, and an empty name leaves
    // the panel as it was.
    const Case cases[] = {
        {"a panel of the scene", 1, R::Target, "Home", "Shop"},
        {"a template", 2, R::Template, "", "Bag"},
        {"a name", 0, R::Target, "Shop", "Shop"},
        {"nothing", 0, R::Target, "", "Home"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from "Home"; otherwise the "Shop" of one case could pass for the
        // result of another.
        UIPanelManager::OpenPanel("Home");
        auto* b = Make<UIBtnOpenPanel>([&](UIBtnOpenPanel& btn) {
            btn.refer = c.type;
            btn.panelName = c.name;
            if (c.refer == 1) btn.panelRefer = engine::Ref<GameObject>(root->Find("Shop"));
            if (c.refer == 2) btn.panelRefer = engine::Ref<GameObject>(shopTemplate);
        });
        EXPECT_TRUE(Tap(b));
        EXPECT_EQ(Current(), c.current);
    }
}

TEST_F(UIButtonsTest, DialogButtonsOpenAndCloseWindows) {
    using O = UIBtnOpenDialog::OpenType;
    using H = UIBtnHideDialog::HideType;
    auto open = [&](GameObject* w) {
        return Make<UIBtnOpenDialog>([w](UIBtnOpenDialog& b) {
            b.openType = O::TargetWindow;
            b.windowRefer = engine::Ref<GameObject>(w);
        });
    };
    auto hide = [&](H type, GameObject* w) {
        return Make<UIBtnHideDialog>([=](UIBtnHideDialog& b) {
            b.hideType = type;
            b.windowRefer = engine::Ref<GameObject>(w);
        });
    };
    Tap(open(w1));
    Tap(open(w2));
    EXPECT_EQ(UIDialogCtrl::instance()->currentWindow(), w2);
    // Closes w2, the window opened last, and leaves w1 open. w2 is then opened again so that
    // hiding w1 by reference can be seen to spare it.
    Tap(hide(H::Current, nullptr));
    EXPECT_FALSE(w2->activeSelf());
    Tap(open(w2));
    Tap(hide(H::Target, w1));
    EXPECT_FALSE(w1->activeSelf());
    EXPECT_TRUE(w2->activeSelf());
    Tap(open(nullptr));
    // Only w2 is left in the list at this point, so a size of 1 means the empty button added
    // nothing.
    EXPECT_EQ(UIDialogCtrl::instance()->openWindows.size(), 1u) << "no window referred: nothing opens";

    GameObject* tpl = scene().CreateTemplate(
        "Quit", [](GameObject&) {}, true);
    Tap(Make<UIBtnOpenDialog>([tpl](UIBtnOpenDialog& b) { b.windowRefer = engine::Ref<GameObject>(tpl); }));
    // The template itself is not the window. The current window is looked up after the tap, and
    // its name shows where it came from.
    GameObject* quit = UIDialogCtrl::instance()->currentWindow();
    ASSERT_NE(quit, nullptr);
    EXPECT_EQ(quit->name(), "Quit");
    // Two windows are open now, w2 and "Quit", so this also checks that more than the current one
    // is closed.
    Tap(hide(H::All, nullptr));
    EXPECT_FALSE(quit->activeSelf());
    EXPECT_FALSE(UIDialogCtrl::HasWindow());
}

TEST_F(UIButtonsTest, ATipButtonShowsItsTextInTheCurrentLanguage) {
    auto* b = Make<UIBtnShowTip>([](UIBtnShowTip& t) { t.langTitle = "tipNoCoin"; });
    Tap(b);
    EXPECT_EQ(TipText(), "Insufficient balance");
    EXPECT_EQ(UIPopupCtrl::lastTip(), "Insufficient balance");
    StaticLanguage::SetLanguage(StaticLanguage::LangType::CN);
    // Shows the tip without a click on the button. The text is looked up anew for each showing, so
    // the same key now gives the Chinese words.
    b->ExternalCallClick();
    EXPECT_EQ(TipText(), "余额不足");
    EXPECT_EQ(tipStarts, 2);
}

TEST_F(UIButtonsTest, ATipShownTwiceQuicklyShowsTheSecondTextAndRestartsTheAnimation) {
    UIPopupCtrl::ShowTip("first");
    // Ten frames are far less than the clip's one second, so the second tip comes while the first
    // is still playing.
    Frames(10);
    UIPopupCtrl::ShowTip("second");
    EXPECT_EQ(TipText(), "second");
    EXPECT_EQ(tipStarts, 2);
    auto* anim = root->Find("Tip")->GetComponent<engine::Animator>();
    // A state time of zero together with two starts shows that the clip began again and did not
    // just run on under the new text.
    EXPECT_EQ(anim->stateTime(), 0.0f);
    EXPECT_TRUE(anim->IsPlaying("PopupTip"));
}

TEST_F(UIButtonsTest, WithoutATipControllerTheTipGoesToTheLog) {
    // Takes the tip controller away with the root. The frame after it lets the removal take effect
    // before a tip is asked for.
    scene().Destroy(root);
    Frames(1);
    UIPopupCtrl::ShowTip("hello");
    UIPopupCtrl::ShowLanguage("tipNoCoin");
    EXPECT_EQ(Infos("UIPopupCtrl- Debug To -hello"), 1);
    EXPECT_EQ(Infos("UIPopupCtrl- Debug To -tipNoCoin"), 1) << "the key is not looked up";
    // A tip that went to the log is not remembered as the last one shown.
    EXPECT_EQ(UIPopupCtrl::lastTip(), "");
}

TEST_F(UIButtonsTest, TheQuitButtonQuitsAtOnce) {
    // The flag belongs to the application, not to the scene, so it is checked before the tap too.
    EXPECT_FALSE(engine::Application::isQuitting());
    Tap(Make<UIBtnQuitGame>([](UIBtnQuitGame&) {}));
    EXPECT_TRUE(engine::Application::isQuitting());
}

TEST_F(UIButtonsTest, ALinkOpensThroughTheBackendAndIsLogged) {
    std::vector<std::string> opened;
    engine::Application::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        // A result of false reports that the link could not be opened, which has to end up as a
        // warning.
        return url != "https://broken.example";
    });
    for (const char* url : {"https://example.org/about", "https://broken.example", ""}) {
        GameObject* go = scene().CreateUI("Link");
        auto* c = go->AddComponent<UIOpenUrl>();
        c->url = url;
        c->OnClick();
    }
    // The opener refers to the local `opened`, so it is taken out before the test ends.
    engine::Application::SetUrlOpener(nullptr);
    // Only two of the three links arrive: an empty one never reaches the opener, while the broken
    // one is still tried.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/about", "https://broken.example"}));
    EXPECT_EQ(Infos("open url https://example.org/about"), 1);
    EXPECT_EQ(Warnings("could not open url https://broken.example"), 1);
}
