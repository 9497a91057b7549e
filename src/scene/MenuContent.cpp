/*
 * Builds two layers above the panels: one for dialogs, here the quit question, and one for a short
 * tip. In the dialog layer the veil and the window share one parent, and the controller gets that
 * parent, the veil and the close button. What is seen starts hidden, the veil and the window by
 * being inactive, the tip by an alpha of zero. The controllers hold the references through which
 * the veil and the tip are reached later.
 */
#include "scene/MenuContent.h"

#include <string>

#include "game/data/UILanguageText.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "scene/behaviour/PlayOnEnable.h"
#include "scene/kit/Animations.h"
#include "scene/kit/Palette.h"
#include "scene/kit/UiKit.h"
#include "ui/UIBtnHideDialog.h"
#include "ui/UIBtnQuitGame.h"
#include "ui/UIDialogCtrl.h"
#include "ui/UIPopupCtrl.h"
#include "ui/UIPopupItem.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
// A wide button whose label comes from the language table.
engine::Button* LabelButton(GameObject& parent, const std::string& name, Color face, const std::string& key,
                            Vec2 at) {
    engine::Button* b = uikit::BarButton(parent, name, face, {210, 92}, at);
    engine::Text* t = uikit::Label(b->gameObject(), "Label", {180, 64}, 40, Color::White(), {0, 3});
    t->gameObject().AddComponent<UILanguageText>()->key = key;
    return b;
}
}  // namespace

GameObject* BuildDialogs(GameObject& canvas) {
    GameObject* layer = canvas.scene().CreateUI("Dialogs", &canvas, [](GameObject& g) {
        g.Stretch();
        auto* ctrl = g.AddComponent<UIDialogCtrl>();
        GameObject* windows = uikit::Stretched(g, "Windows");
        ctrl->mParentWindow = engine::Ref<GameObject>(windows);

        // The first child of "Windows", so it lies under the dialog built after it. Its own button
        // takes the taps beside a dialog.
        engine::Image* veil = uikit::Veil(*windows, "DialogVeil");
        auto* veilButton = veil->gameObject().AddComponent<engine::Button>();
        // Without a transition the veil keeps its look while it is pressed.
        veilButton->transition = engine::Button::Transition::None;
        uikit::OnClick(veilButton, ctrl, &UIDialogCtrl::OnClickBackGround);
        ctrl->background = engine::Ref<GameObject>(&veil->gameObject());
        engine::Button* close = uikit::RoundButton(veil->gameObject(), "BtnClose", "icon_close",
                                                   palette::kLost, 92, {-70, -70}, uikit::kTopRight);
        uikit::OnClick(close, ctrl, &UIDialogCtrl::OnClickClose);
        ctrl->btnClose = engine::Ref<GameObject>(&close->gameObject());
        // The close button is the veil's child, so this hides it too.
        veil->gameObject().SetActive(false);

        GameObject* quit = uikit::Box(*windows, "QuitDialog", {540, 380});
        engine::Image* card = uikit::Image(*quit, "Card", "ui_card", {540, 380});
        engine::Text* title =
            uikit::Label(card->gameObject(), "Title", {460, 90}, 52, palette::kInk, {0, 90});
        title->gameObject().AddComponent<UILanguageText>()->key = "quitGame";
        // Buttons 210 wide at -124 and 124 leave 248 - 210 = 38 between them.
        engine::Button* yes = LabelButton(card->gameObject(), "BtnQuit", palette::kLost, "quit", {-124, -70});
        yes->gameObject().AddComponent<UIBtnQuitGame>();
        engine::Button* no =
            LabelButton(card->gameObject(), "BtnCancel", palette::kHome, "cancel", {124, -70});
        no->gameObject().AddComponent<UIBtnHideDialog>();
        auto* pop = quit->AddComponent<engine::Animator>();
        pop->AddState("Pop", anim::Pop(0.25f));
        quit->AddComponent<PlayOnEnable>()->state = "Pop";
        quit->SetActive(false);
    });
    // The window is looked up by its path, so a new name for "Windows" or "QuitDialog" has to be
    // matched here.
    return layer->Find("Windows/QuitDialog");
}

void BuildTip(GameObject& canvas) {
    canvas.scene().CreateUI("Tip", &canvas, [](GameObject& g) {
        g.Stretch();
        auto* ctrl = g.AddComponent<UIPopupCtrl>();
        // On a canvas 1280 high the bottom edge is at -640, which puts the tip's middle 170 above
        // it.
        GameObject* view = uikit::Box(g, "TipView", {640, 100}, {0, -470});
        engine::Image* pill =
            uikit::Image(*view, "Pill", "ui_pill", {640, 100}, {}, Color(0.12f, 0.14f, 0.24f, 0.88f));
        engine::Text* text = uikit::Label(pill->gameObject(), "Text", {580, 70}, 40, Color::White());
        auto* item = view->AddComponent<UIPopupItem>();
        item->txtTip = engine::Ref<engine::Text>(text);
        auto* anim = view->AddComponent<engine::Animator>();
        anim->AddState("PopupTip", anim::PopupTip(2.2f, 36.0f));
        item->anim = engine::Ref<engine::Animator>(anim);
        // Transparent instead of inactive, so the object and its Animator stay active and the
        // state can be played straight away.
        anim::SetAlpha(*view, 0.0f);
        ctrl->item = engine::Ref<UIPopupItem>(item);
    });
}
