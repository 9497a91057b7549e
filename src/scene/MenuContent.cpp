#include "scene/MenuContent.h"

#include <cmath>
#include <string>

#include "data/SObj_Char.h"
#include "data/UILanguageText.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "scene/Animations.h"
#include "scene/MenuScreen.h"
#include "scene/PlayOnEnable.h"
#include "scene/UiKit.h"
#include "ui/UIBtnHideDialog.h"
#include "ui/UIBtnQuitGame.h"
#include "ui/UICoin.h"
#include "ui/UIDialogCtrl.h"
#include "ui/UIPanel.h"
#include "ui/UIPopupCtrl.h"
#include "ui/UIPopupItem.h"
#include "ui/UIStarCount.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
// A pill with an icon and the text of a number.
engine::Text* Counter(GameObject& parent, const std::string& name, const std::string& icon, Vec2 at) {
    engine::Image* pill = uikit::Image(parent, name, "ui_pill", {220, 84}, at);
    uikit::Image(pill->gameObject(), "Icon", icon, {76, 76}, {-72, 2});
    return uikit::Text(pill->gameObject(), "Count", {130, 60}, 44, uikit::kInk, {28, 0});
}

// A wide button whose label comes from the language table.
engine::Button* LabelButton(GameObject& parent, const std::string& name, Color face, const std::string& key,
                            Vec2 at) {
    engine::Button* b = uikit::BarButton(parent, name, face, {210, 92}, at);
    engine::Text* t = uikit::Text(b->gameObject(), "Label", {180, 64}, 40, Color::White(), {0, 3});
    t->gameObject().AddComponent<UILanguageText>()->key = key;
    return b;
}

engine::AnimationClip Bob() {
    engine::AnimationClip clip;
    clip.length = 1.6f;
    clip.loop = true;
    clip.sample = [](GameObject& go, float t) {
        float k = std::sin(t / 1.6f * 2.0f * 3.14159265f);
        go.localScale({1.0f + 0.04f * k, 1.0f - 0.04f * k, 1.0f});
    };
    return clip;
}
}  // namespace

void BuildMenu(GameObject& panels, GameObject& quitDialog) {
    engine::Ref<GameObject> quit(&quitDialog);
    panels.scene().CreateUI("UILevelCtrl", &panels, [quit](GameObject& panel) {
        panel.Stretch();
        auto* ui = panel.AddComponent<UIPanel>();
        ui->eventBack += [quit] { UIDialogCtrl::OpenDialogByWindow(quit.get()); };
        auto* menu = panel.AddComponent<MenuScreen>();
        GameObject* content = uikit::Stretched(panel, "Content");
        content->SetActive(false);
        menu->goParent = engine::Ref<GameObject>(content);

        auto* bg = uikit::Stretched(*content, "Background")->AddComponent<engine::Image>();
        bg->sprite(engine::Sprites::Get("bg_1"));
        bg->raycastTarget = true;

        const _StructChar hero = SObj_Char::GetCurrent();
        engine::Image* head = uikit::Image(*content, "Hero", hero.head, {300, 300}, {0, 250});
        auto* a = head->gameObject().AddComponent<engine::Animator>();
        a->AddState("Bob", Bob());
        a->Play("Bob");

        engine::Text* stars = Counter(*content, "MenuStars", "star", {-124, 20});
        stars->gameObject().AddComponent<UIStarCount>()->txtStar = engine::Ref<engine::Text>(stars);
        engine::Text* coins = Counter(*content, "MenuCoins", "coin", {124, 20});
        coins->gameObject().AddComponent<UICoin>()->txtCoin = engine::Ref<engine::Text>(coins);

        uikit::OnClick(uikit::RoundButton(*content, "BtnPlay", "icon_play", uikit::kGo, 230, {0, -230}), menu,
                       &MenuScreen::BtnPlay);
    });
}

GameObject* BuildDialogs(GameObject& canvas) {
    GameObject* layer = canvas.scene().CreateUI("Dialogs", &canvas, [](GameObject& g) {
        g.Stretch();
        auto* ctrl = g.AddComponent<UIDialogCtrl>();
        GameObject* windows = uikit::Stretched(g, "Windows");
        ctrl->mParentWindow = engine::Ref<GameObject>(windows);

        engine::Image* veil = uikit::Veil(*windows, "DialogVeil");
        auto* veilButton = veil->gameObject().AddComponent<engine::Button>();
        veilButton->transition = engine::Button::Transition::None;
        uikit::OnClick(veilButton, ctrl, &UIDialogCtrl::OnClickBackGround);
        ctrl->background = engine::Ref<GameObject>(&veil->gameObject());
        engine::Button* close = uikit::RoundButton(veil->gameObject(), "BtnClose", "icon_close", uikit::kLost,
                                                   92, {-70, -70}, uikit::kTopRight);
        uikit::OnClick(close, ctrl, &UIDialogCtrl::OnClickClose);
        ctrl->btnClose = engine::Ref<GameObject>(&close->gameObject());
        veil->gameObject().SetActive(false);

        GameObject* quit = uikit::Box(*windows, "QuitDialog", {540, 380});
        engine::Image* card = uikit::Image(*quit, "Card", "ui_card", {540, 380});
        engine::Text* title = uikit::Text(card->gameObject(), "Title", {460, 90}, 52, uikit::kInk, {0, 90});
        title->gameObject().AddComponent<UILanguageText>()->key = "quitGame";
        engine::Button* yes = LabelButton(card->gameObject(), "BtnQuit", uikit::kLost, "quit", {-124, -70});
        yes->gameObject().AddComponent<UIBtnQuitGame>();
        engine::Button* no = LabelButton(card->gameObject(), "BtnCancel", uikit::kHome, "cancel", {124, -70});
        no->gameObject().AddComponent<UIBtnHideDialog>();
        auto* pop = quit->AddComponent<engine::Animator>();
        pop->AddState("Pop", anim::Pop(0.25f));
        quit->AddComponent<PlayOnEnable>()->state = "Pop";
        quit->SetActive(false);
    });
    return layer->Find("Windows/QuitDialog");
}

void BuildTip(GameObject& canvas) {
    canvas.scene().CreateUI("Tip", &canvas, [](GameObject& g) {
        g.Stretch();
        auto* ctrl = g.AddComponent<UIPopupCtrl>();
        GameObject* view = uikit::Box(g, "TipView", {640, 100}, {0, -470});
        engine::Image* pill =
            uikit::Image(*view, "Pill", "ui_pill", {640, 100}, {}, Color(0.12f, 0.14f, 0.24f, 0.88f));
        engine::Text* text = uikit::Text(pill->gameObject(), "Text", {580, 70}, 40, Color::White());
        auto* item = view->AddComponent<UIPopupItem>();
        item->txtTip = engine::Ref<engine::Text>(text);
        auto* anim = view->AddComponent<engine::Animator>();
        anim->AddState("PopupTip", anim::PopupTip(2.2f, 36.0f));
        item->anim = engine::Ref<engine::Animator>(anim);
        anim::SetAlpha(*view, 0.0f);
        ctrl->item = engine::Ref<UIPopupItem>(item);
    });
}
