#include "scene/HintContent.h"

#include <string>

#include "framework/EventTools.h"
#include "framework/UIBtnPressSound.h"
#include "game/data/UILanguageText.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "scene/HudContent.h"
#include "scene/kit/Palette.h"
#include "scene/kit/TweenKit.h"
#include "scene/kit/UiKit.h"
#include "ui/UIHintButton.h"
#include "ui/UIHintPanel.h"
#include "ui/UIPanel.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
// A label of the language table, white with a soft outline.
// No click sound: a sound taken from the pool while a route plays could leave the game one player short
// where the route's own run had one, and the game's random draws follow its sounds.
void Silent(engine::Button& button) {
    if (auto* sound = button.gameObject().GetComponent<QxTool::UIBtnPressSound>())
        button.gameObject().scene().Destroy(sound);
}

// The top bar over the board while the route plays: close, the banner, fast forward.
void BuildTopBar(GameObject& content, UIHintPanel& hint) {
    GameObject* bar = uikit::Box(content, "TopBar", {0, kHudTopBar}, {0, -kHudTopBar / 2}, uikit::kTop);
    bar->anchors({0, 1}, {1, 1});
    bar->sizeDelta({0, kHudTopBar});
    engine::Button* close =
        uikit::RoundButton(*bar, "BtnHintClose", "icon_close", palette::kHome, 84, {62, 0}, {0, 0.5f});
    uikit::OnClick(close, &hint, &UIHintPanel::BtnPlay);

    engine::Image* banner = uikit::Image(*bar, "Banner", "ui_pill", {430, 92}, {0, 0}, palette::kHint);
    uikit::TableLabel(banner->gameObject(), "Title", "hintDemo", {380, 44}, 36, {0, 16});
    uikit::TableLabel(banner->gameObject(), "Subtitle", "hintRoute", {390, 32}, 24, {0, -20});

    engine::Button* fast =
        uikit::RoundButton(*bar, "BtnHintFast", "icon_next", palette::kOption, 84, {-62, 0}, {1, 0.5f});
    Silent(*fast);
    uikit::OnClick(fast, &hint, &UIHintPanel::BtnFast);
    hint.imgFast = engine::Ref<engine::Image>(fast->gameObject().GetComponent<engine::Image>());
    hint.normalColour = palette::kOption;
    hint.fastColour = palette::kGold;
}

// The arrow that shows the coming turn over the snake's head; the panel places and sizes it.
void BuildArrow(GameObject& content, UIHintPanel& hint) {
    GameObject* arrow = uikit::Box(content, "HintArrow", {128, 128});
    engine::Image* disc = uikit::AddImage(*arrow, "ui_round", Color(1.0f, 0.76f, 0.2f, 0.92f));
    disc->raycastTarget = false;
    GameObject* icon = uikit::Stretched(*arrow, "Icon");
    uikit::AddImage(*icon, "icon_arrow")->raycastTarget = false;
    icon->localScale({0.7f, 0.7f, 1});
    motion::Pop(*arrow, 0.25f);
    arrow->SetActive(false);
    hint.goArrow = engine::Ref<GameObject>(arrow);
    hint.goArrowIcon = engine::Ref<GameObject>(icon);
}

// A paused route: the game stands still until the play button.
void BuildPaused(GameObject& content, UIHintPanel& hint) {
    GameObject* paused = uikit::Stretched(content, "HintPaused");
    uikit::Veil(*paused, "Veil", 0.4f);
    engine::Button* play = uikit::RoundButton(*paused, "BtnHintContinue", "icon_play", palette::kGo, 176);
    Silent(*play);
    motion::ScaleIn(play->gameObject(), 0.6f);
    uikit::OnClick(play, &hint, &UIHintPanel::BtnContinue);
    paused->SetActive(false);
    hint.goPaused = engine::Ref<GameObject>(paused);
}

// The route's end: the stars it took on a card; a tap anywhere plays the level.
void BuildEnd(GameObject& content, UIHintPanel& hint) {
    GameObject* end = uikit::Stretched(content, "HintEnd");
    engine::Image* veil = uikit::Veil(*end, "BtnHintPlay", 0.5f);
    auto* play = veil->gameObject().AddComponent<engine::Button>();
    play->targetGraphic = engine::Ref<engine::Image>(veil);
    uikit::OnClick(play, &hint, &UIHintPanel::BtnPlay);

    engine::Image* card = uikit::Image(*end, "Card", "ui_card", {560, 380});
    motion::ScaleIn(card->gameObject(), 0.6f);
    uikit::Ribbon(card->gameObject(), palette::kGold, "hintEnd", 440, 50);
    for (GameObject* star :
         uikit::StarPlaces(card->gameObject(), {{{-150, 30}, 124}, {{0, 54}, 156}, {{150, 30}, 124}}, 0.25f))
        hint.goStars.emplace_back(star);
    engine::Text* tap =
        uikit::Label(card->gameObject(), "TapToPlay", {480, 52}, 36, palette::kInk, {0, -104});
    tap->gameObject().AddComponent<UILanguageText>()->key = "hintTapToPlay";
    end->SetActive(false);
    hint.goEnd = engine::Ref<GameObject>(end);
}
}  // namespace

void BuildHintButton(GameObject& card, Vec2 at) {
    GameObject* holder = uikit::Box(card, "Hint", {360, 92}, at);
    auto* hint = holder->AddComponent<UIHintButton>();
    engine::Button* button = uikit::BarButton(*holder, "BtnHint", palette::kHint, {360, 92});
    engine::Image* video = uikit::Image(button->gameObject(), "Video", "icon_video", {64, 64}, {-134, 2});
    uikit::TableLabel(button->gameObject(), "Label", "btnHint", {250, 60}, 38, {30, 2});
    uikit::OnClick(button, hint, &UIHintButton::BtnHint);
    hint->goButton = engine::Ref<GameObject>(&button->gameObject());
    hint->goVideo = engine::Ref<GameObject>(&video->gameObject());
}

void BuildHintPanel(GameObject& panels) {
    panels.scene().CreateUI("HintPanel", &panels, [](GameObject& panel) {
        panel.Stretch();
        auto* ui = panel.AddComponent<UIPanel>();
        auto* hint = panel.AddComponent<UIHintPanel>();
        // Back ends the demonstration: the level for the player.
        QxTool::SubscribeWhileAlive(ui->eventBack, hint, &UIHintPanel::BtnPlay);
        GameObject* content = uikit::Stretched(panel, "Content");
        hint->goContent = engine::Ref<GameObject>(content);
        BuildArrow(*content, *hint);
        BuildTopBar(*content, *hint);
        BuildPaused(*content, *hint);
        BuildEnd(*content, *hint);
        content->SetActive(false);
    });
}
