/*
 * Builds the pause, failed and success panels on one pattern. PanelBase makes the panel object,
 * which is left active, and an inactive "Content" child; the panel's own component gets that child
 * as goParent, and Card fills it with a veil and a card. A button that means "back" runs
 * UIPanel::BackPanel, while a handler on eventBack does the work, so the key and the button share
 * one path. Restarts and the pause panel's way to the menu use ThenOpen, which names the next
 * panel. PanelBase has to run before GetComponent<UIPanel>, since it adds that component.
 */
#include "scene/PanelContent.h"

#include <string>
#include <vector>

#include "framework/EventTools.h"
#include "framework/UISoundSwitch.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/VisualStateMachine.h"
#include "scene/HintContent.h"
#include "scene/behaviour/HideOnEnable.h"
#include "scene/kit/Palette.h"
#include "scene/kit/TweenKit.h"
#include "scene/kit/UiKit.h"
#include "ui/UIGameCtrlSwitch.h"
#include "ui/UIGameFailedPanel.h"
#include "ui/UIGamePausePanel.h"
#include "ui/UIGameSuccessPanel.h"
#include "ui/UIPanel.h"
#include "ui/UIPanelManager.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
// The veil and the card of a panel; returns the card. The card grows in each time its panel shows, or slides
// up into place when `slideIn`.
GameObject* Card(GameObject& content, Vec2 size, float y = 0, bool slideIn = false) {
    // Made before the card, so it lies behind it.
    uikit::Veil(content, "Veil");
    engine::Image* card = uikit::Image(content, "Card", "ui_card", size, {0, y});
    // The offset of -420 in y makes the slide come from below.
    if (slideIn)
        motion::SlideIn(card->gameObject(), {0, -420, 0});
    else
        motion::ScaleIn(card->gameObject(), 0.6f);
    return &card->gameObject();
}

// The panel object: full screen, a UIPanel whose back operation opens `backTo`, and the content that shows.
GameObject* PanelBase(GameObject& panel, const std::string& backTo, GameObject*& content) {
    panel.Stretch();
    auto* ui = panel.AddComponent<UIPanel>();
    ui->backPanelName = backTo;
    content = uikit::Stretched(panel, "Content");
    // Only the content is hidden; the panel object stays active, so its components and
    // subscriptions can work while nothing shows.
    content->SetActive(false);
    return &panel;
}

// A handler that also leaves the panel for another one, so that the back key then acts there.
template <class T>
void ThenOpen(engine::Button* button, T* panel, void (T::*handler)(), const std::string& next) {
    uikit::OnClick(button, panel, handler);
    // Added after the handler, to open the panel once that has run. `next` is copied, because a
    // click comes after this call has returned.
    button->onClick += [next] { UIPanelManager::OpenPanel(next); };
}

// Takes no handler of the panel's own: that one hangs on eventBack, where the builder has
// connected it, and connecting it to the click as well could run it twice.
void BackOnClick(engine::Button* button, UIPanel* panel) {
    uikit::OnClick(button, panel, &UIPanel::BackPanel);
}

// A small round switch with an icon that shows whether its option is on.
engine::Image* OptionButton(GameObject& parent, const std::string& name, Vec2 at, engine::Button*& button) {
    // No icon name is given: the face stays bare, and the image made below is returned for the
    // switch to fill with its sprite.
    button = uikit::RoundButton(parent, name, "", palette::kOption, 92, at);
    return uikit::Image(button->gameObject(), "Icon", "", {58, 58}, {0, 2});
}
}  // namespace

void BuildPausePanel(GameObject& panels) {
    panels.scene().CreateUI("PausePanel", &panels, [](GameObject& panel) {
        GameObject* content = nullptr;
        PanelBase(panel, "GamePlayPanel", content);
        auto* pause = panel.AddComponent<UIGamePausePanel>();
        pause->goParent = engine::Ref<GameObject>(content);
        auto* ui = panel.GetComponent<UIPanel>();
        // Back (the key or the continue button) goes back to the HUD and plays on.
        QxTool::SubscribeWhileAlive(ui->eventBack, pause, &UIGamePausePanel::BtnContinue);

        GameObject* card = Card(*content, {540, 720}, -10, true);
        // 360 is half of the card's 720, so the badge's middle lies on the card's top edge.
        engine::Image* badge = uikit::Image(*card, "Badge", "ui_round", {136, 136}, {0, 360}, palette::kHome);
        uikit::Image(badge->gameObject(), "Icon", "icon_pause", {84, 84}, {0, 3});

        BackOnClick(uikit::RoundButton(*card, "BtnContinue", "icon_play", palette::kGo, 176, {0, 176}), ui);
        ThenOpen(uikit::RoundButton(*card, "BtnPauseRestart", "icon_restart", palette::kRetry, 124, {-96, 2}),
                 pause, &UIGamePausePanel::BtnRestart, "GamePlayPanel");
        ThenOpen(uikit::RoundButton(*card, "BtnPauseMenu", "icon_home", palette::kHome, 124, {96, 2}), pause,
                 &UIGamePausePanel::BtnBackMenu, "UILevelCtrl");
        BuildHintButton(*card, {0, -126});

        // Options: sound, music and the on-screen direction buttons.
        uikit::Image(*card, "Line", "", {420, 4}, {0, -208}, Color(0.85f, 0.87f, 0.93f));
        engine::Button* b = nullptr;
        struct Switch {
            const char* name;
            QxTool::UISoundSwitch::_SwitchType type;
        };
        // Three buttons stand 124 apart: sound at -124, music at 0, and after the loop x = 124 is
        // the place of the direction buttons' switch.
        float x = -124;
        for (const Switch& s : {Switch{"BtnSound", QxTool::UISoundSwitch::_SwitchType::Sound},
                                Switch{"BtnMusic", QxTool::UISoundSwitch::_SwitchType::Music}}) {
            engine::Image* icon = OptionButton(*card, s.name, {x, -280}, b);
            uikit::SoundSwitch(*b, *icon, s.type);
            x += 124;
        }
        // Each OptionButton call sets `b` anew, so from here it refers to this button and no
        // longer to the music one.
        engine::Image* padIcon = OptionButton(*card, "BtnCtrlSwitch", {x, -280}, b);
        auto* pad = b->gameObject().AddComponent<UIGameCtrlSwitch>();
        pad->image = engine::Ref<engine::Image>(padIcon);
        pad->sprOn = engine::Sprites::Get("icon_pad_on");
        pad->sprOff = engine::Sprites::Get("icon_pad_off");
        uikit::OnClick(b, pad, &UIGameCtrlSwitch::OnSwitch);
    });
}

void BuildFailedPanel(GameObject& panels) {
    panels.scene().CreateUI("FailedPanel", &panels, [](GameObject& panel) {
        GameObject* content = nullptr;
        PanelBase(panel, "UILevelCtrl", content);
        auto* failed = panel.AddComponent<UIGameFailedPanel>();
        failed->goParent = engine::Ref<GameObject>(content);
        auto* ui = panel.GetComponent<UIPanel>();
        // The handler and the name given to PanelBase have to agree: BtnBackMenu goes with
        // "UILevelCtrl", as BtnContinue goes with "GamePlayPanel" on the pause panel.
        QxTool::SubscribeWhileAlive(ui->eventBack, failed, &UIGameFailedPanel::BtnBackMenu);

        GameObject* card = Card(*content, {540, 680});
        uikit::Ribbon(*card, palette::kLost, "txt_failed", 400);
        uikit::Image(*card, "Face", "face_sad", {170, 170}, {0, 164});
        failed->txtReason =
            engine::Ref<engine::Text>(uikit::Label(*card, "Reason", {480, 48}, 34, palette::kInk, {0, 40}));
        BuildHintButton(*card, {0, -60});
        BackOnClick(
            uikit::RoundButton(*card, "BtnFailedMenu", "icon_home", palette::kHome, 124, {-110, -206}), ui);
        // Restart leads to the HUD, not to this panel's back target, so it has to name its own
        // next panel.
        ThenOpen(
            uikit::RoundButton(*card, "BtnFailedRestart", "icon_restart", palette::kRetry, 168, {84, -206}),
            failed, &UIGameFailedPanel::BtnRestart, "GamePlayPanel");
    });
}

void BuildSuccessPanel(GameObject& panels) {
    panels.scene().CreateUI("SuccessPanel", &panels, [](GameObject& panel) {
        GameObject* content = nullptr;
        PanelBase(panel, "UILevelCtrl", content);
        auto* success = panel.AddComponent<UIGameSuccessPanel>();
        success->goParent = engine::Ref<GameObject>(content);
        auto* ui = panel.GetComponent<UIPanel>();
        QxTool::SubscribeWhileAlive(ui->eventBack, success, &UIGameSuccessPanel::BtnBackMenu);

        GameObject* card = Card(*content, {600, 680});
        uikit::Ribbon(*card, palette::kGold, "txt_success", 440);

        // Three places for stars; the stars won pop into them one by one.
        for (GameObject* star :
             uikit::StarPlaces(*card, {{{-160, 168}, 132}, {{0, 196}, 168}, {{160, 168}, 132}}, 0))
            success->goStars.emplace_back(star);

        engine::Image* coinRow =
            uikit::Image(*card, "CoinRow", "ui_pill", {300, 84}, {0, 40}, Color(0.95f, 0.95f, 0.98f));
        uikit::Image(coinRow->gameObject(), "CoinIcon", "coin", {84, 84}, {-104, 2});
        engine::Text* coins =
            uikit::Label(coinRow->gameObject(), "LevelCoins", {200, 64}, 48, palette::kInk, {32, 0});
        success->txtLevelCoin = engine::Ref<engine::Text>(coins);

        engine::Button* ad = uikit::BarButton(*card, "BtnDouble", palette::kVideo, {280, 96}, {0, -76});
        uikit::Image(ad->gameObject(), "Icon", "icon_video", {72, 72}, {-78, 2});
        engine::Text* x2 = uikit::Label(ad->gameObject(), "Label", {140, 70}, 52, Color::White(), {36, 2});
        x2->text("x2");
        x2->outline = true;
        x2->outlineColor = Color(0, 0, 0, 0.25f);
        motion::ScaleIn(ad->gameObject(), 0.6f);
        uikit::OnClick(ad, success, &UIGameSuccessPanel::BtnAd);
        // The whole button is handed over, so the offer can be switched together with its icon and
        // label.
        success->goAd = engine::Ref<GameObject>(&ad->gameObject());

        // One parent for the three buttons, so a single SetActive brings them in together and one
        // ScaleIn serves them all.
        GameObject* buttons = uikit::Box(*card, "Buttons", {560, 180}, {0, -222});
        motion::ScaleIn(*buttons, 0.6f);
        BackOnClick(
            uikit::RoundButton(*buttons, "BtnSuccessMenu", "icon_home", palette::kHome, 116, {-186, 0}), ui);
        ThenOpen(
            uikit::RoundButton(*buttons, "BtnSuccessRestart", "icon_restart", palette::kRetry, 116, {-48, 0}),
            success, &UIGameSuccessPanel::BtnRestart, "GamePlayPanel");
        // Unlike restart, this click opens no panel by itself; only the handler runs.
        uikit::OnClick(uikit::RoundButton(*buttons, "BtnNext", "icon_next", palette::kGo, 168, {146, 0}),
                       success, &UIGameSuccessPanel::BtnNextLevel);

        // The buttons and the video offer come in once the stars are out, on every win.
        content->AddComponent<HideOnEnable>()->targets = {engine::Ref<GameObject>(buttons),
                                                          engine::Ref<GameObject>(&ad->gameObject())};
        // The counterpart to HideOnEnable: the content hides both objects as it shows, and
        // entering "StartShow" brings them back. The success component holds the machine as `fsm`,
        // so whoever starts the state has to use that same name.
        auto* fsm = panel.AddComponent<engine::VisualStateMachine>();
        // The state holds Refs instead of bare pointers and tests them before use, since it may be
        // entered when an object is already gone.
        engine::Ref<GameObject> buttonsRef(buttons);
        engine::Ref<GameObject> adRef(&ad->gameObject());
        engine::VisualState show;
        show.enter = [buttonsRef, adRef](engine::VisualStateMachine&) {
            if (buttonsRef) buttonsRef->SetActive(true);
            if (adRef) adRef->SetActive(true);
        };
        fsm->AddState("StartShow", show);
        success->fsm = engine::Ref<engine::VisualStateMachine>(fsm);
    });
}
