/*
 * Assembles menu pieces from uikit's boxes, images, labels and buttons, then adds the components
 * that keep them alive: counters, language texts, animators and drifting clouds. The builders
 * return pointers to parts placed under the given parent, so a caller can adjust them further.
 * Siblings made later are drawn over earlier ones, so the order of calls on one parent decides
 * what covers what.
 */
#include "scene/kit/MenuKit.h"

#include "framework/UIImageAutoUV.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "scene/behaviour/MenuText.h"
#include "scene/kit/MenuAnimations.h"
#include "scene/kit/Palette.h"
#include "scene/kit/TweenKit.h"
#include "ui/UICoin.h"
#include "ui/UIPanel.h"
#include "ui/UIStarCount.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace menukit {

// The outline is worked out once from the colour passed in; if the face is tinted anew, call this
// again.
void OnFace(engine::Text& text, Color face) {
    text.color(Color::White());
    text.outline = true;
    text.outlineColor = Deep(face);
}

// Each call adds another MenuText to the label's own object, so call it once per label.
void InBothLanguages(engine::Text& label, const std::string& en, const std::string& cn) {
    auto* words = label.gameObject().AddComponent<MenuText>();
    words->en = en;
    words->cn = cn;
    // Shown at once, so a screen drawn before its first frame already reads.
    label.text(en);
}

namespace {
// Returns the count's text, not the pill, because the callers hang their updating component on it.
// About the pill's centre the icon spans -102 to -30 and the count -36 to 84.
engine::Text* Pill(GameObject& parent, const std::string& name, const std::string& icon, Vec2 at,
                   Vec2 anchor) {
    engine::Image* pill = uikit::Image(parent, name, "ui_pill", {200, 76}, at, Color::White(), anchor);
    uikit::Image(pill->gameObject(), "Icon", icon, {72, 72}, {-66, 2});
    return uikit::Label(pill->gameObject(), "Count", {120, 56}, 40, palette::kInk, {24, 0});
}
}  // namespace

engine::Text* CoinPill(GameObject& parent, const std::string& name, Vec2 at, Vec2 anchor) {
    engine::Text* t = Pill(parent, name, "coin", at, anchor);
    // The counter sits on the very object whose text it is given, so the two share one lifetime.
    t->gameObject().AddComponent<UICoin>()->txtCoin = engine::Ref<engine::Text>(t);
    return t;
}

engine::Text* StarPill(GameObject& parent, const std::string& name, Vec2 at, Vec2 anchor) {
    engine::Text* t = Pill(parent, name, "star", at, anchor);
    t->gameObject().AddComponent<UIStarCount>()->txtStar = engine::Ref<engine::Text>(t);
    return t;
}

GameObject* TopBar(GameObject& content, UIPanel& panel, const std::string& backName, const std::string& en,
                   const std::string& cn) {
    // Drawn after the list below it, so rows scrolled up go under the bar.
    GameObject* bar = uikit::Box(content, "TopBar", {0, kTopBar}, {0, -kTopBar / 2}, uikit::kTop);
    // Box pins both anchors to one point. Spreading them over the two top corners, with a width of
    // 0 in sizeDelta, makes the bar as wide as its parent.
    bar->anchors({0, 1}, {1, 1});
    bar->sizeDelta({0, kTopBar});
    auto* shade = bar->AddComponent<engine::Image>();
    shade->sprite(nullptr);
    shade->color(Color(1, 1, 1, 0.55f));
    // Takes the taps on the bar, so that rows scrolled beneath it are not pressed through it.
    shade->raycastTarget = true;
    engine::Button* back =
        uikit::RoundButton(*bar, backName, "icon_back", palette::kHome, 88, {70, 0}, {0, 0.5f});
    uikit::OnClick(back, &panel, &UIPanel::BackPanel);
    InBothLanguages(*uikit::Label(*bar, "Title", {270, 72}, 50, palette::kInk, {-20, 0}), en, cn);
    // Half the pill's 200 units taken from 126 leaves a margin of 26, the same as the back
    // button's on the left (70 - 44).
    CoinPill(*bar, "Coins", {-126, 0}, {1, 0.5f});
    return bar;
}

engine::Animator* RedDot(GameObject& parent, Vec2 at, Vec2 anchor) {
    engine::Image* dot = uikit::Image(parent, "RedPoint", "ui_reddot", {40, 40}, at, Color::White(), anchor);
    // Only the image is off; the object stays active so that its animator can run and DotTip can
    // show the dot.
    dot->enabled(false);
    auto* a = dot->gameObject().AddComponent<engine::Animator>();
    a->AddState("UI_RedPointTip", menuanim::DotTip());
    a->AddState("UI_RedPointIdle", menuanim::DotIdle());
    return a;
}

void RiseOnShow(GameObject& go, float from, float seconds) {
    motion::SlideIn(go, {0, -from, 0}, seconds);
}

engine::Image* IconButton(GameObject& parent, const std::string& name, Vec2 at, float size,
                          engine::Button*& button, Vec2 anchor) {
    // The empty icon name keeps RoundButton from adding an "Icon" of its own; the one added below
    // starts without a sprite for the caller to fill in.
    button = uikit::RoundButton(parent, name, "", palette::kOption, size, at, anchor);
    return uikit::Image(button->gameObject(), "Icon", "", {size * 0.63f, size * 0.63f}, {0, 2});
}

engine::Image* CloudyBackground(engine::GameObject& panel) {
    // Build this before the panel's other content, which would otherwise be drawn beneath it.
    engine::Image* bg = uikit::Stretched(panel, "Background")->AddComponent<engine::Image>();
    bg->sprite(engine::Sprites::Get("bg_menu"));
    bg->raycastTarget = true;
    auto* drift = bg->gameObject().AddComponent<QxTool::UIImageAutoUV>();
    drift->speedX = 0.015f;
    drift->speedY = 0.0f;
    return bg;
}

}  // namespace menukit
