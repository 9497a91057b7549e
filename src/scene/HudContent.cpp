/*
 * Builds the screen a level is played on: a bar along the top edge and a cross of four arrow
 * buttons above the bottom edge. The build callback adds the UIPanel and the UIGamePlayPanel
 * first, because the top bar connects its pause button to the latter and stores its labels and
 * star images there. The arrow buttons need nothing from that panel: each carries its own
 * UIPressDir, which holds the direction and takes the click.
 */
#include "scene/HudContent.h"

#include <string>

#include "framework/EventTools.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "scene/kit/Palette.h"
#include "scene/kit/UiKit.h"
#include "ui/UICoin.h"
#include "ui/UIGameCtrlObject.h"
#include "ui/UIGamePlayPanel.h"
#include "ui/UIPanel.h"
#include "ui/UIPressDir.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
// The top bar: pause, level, stars and coins in one row.
void BuildTopBar(GameObject& panel, UIGamePlayPanel& hud) {
    GameObject* bar = uikit::Box(panel, "TopBar", {0, kHudTopBar}, {0, -kHudTopBar / 2}, uikit::kTop);
    // The anchors span the parent's width, so the width of 0 in sizeDelta means as wide as the
    // parent; only the height, 112, is a size of its own.
    bar->anchors({0, 1}, {1, 1});
    bar->sizeDelta({0, kHudTopBar});

    engine::Button* pause =
        uikit::RoundButton(*bar, "BtnPause", "icon_pause", palette::kHome, 84, {62, 0}, {0, 0.5f});
    uikit::OnClick(pause, &hud, &UIGamePlayPanel::BtnPause);

    engine::Image* levelPill =
        uikit::Image(*bar, "LevelPill", "ui_pill", {112, 68}, {172, 0}, Color::White(), {0, 0.5f});
    engine::Text* level = uikit::Label(levelPill->gameObject(), "Level", {96, 54}, 38, palette::kInk);
    hud.txtLevel = engine::Ref<engine::Text>(level);

    engine::Image* starPill =
        uikit::Image(*bar, "StarPill", "ui_pill", {216, 76}, {0, 0}, Color::White(), {0.5f, 0.5f});
    engine::Ref<engine::Image>* stars[] = {&hud.imgStar01, &hud.imgStar02, &hud.imgStar03};
    for (int i = 0; i < 3; ++i) {
        // The places are 66 apart around the pill's middle, at x = -66, 0 and 66.
        Vec2 at{-66.0f + 66.0f * static_cast<float>(i), 2};
        uikit::Image(starPill->gameObject(), "Slot0" + std::to_string(i + 1), "star_slot", {60, 60}, at);
        engine::Image* star =
            uikit::Image(starPill->gameObject(), "Star0" + std::to_string(i + 1), "star", {64, 64}, at);
        // The star lies exactly over its empty slot and starts disabled, so the slot shows until
        // the star is enabled.
        star->enabled(false);
        *stars[i] = engine::Ref<engine::Image>(star);
    }

    engine::Image* coinPill =
        uikit::Image(*bar, "CoinPill", "ui_pill", {212, 68}, {-126, 0}, Color::White(), {1, 0.5f});
    uikit::Image(coinPill->gameObject(), "CoinIcon", "coin", {70, 70}, {-70, 2});
    engine::Text* coins =
        uikit::Label(coinPill->gameObject(), "Coins", {130, 54}, 38, palette::kInk, {24, 0});
    auto* counter = coins->gameObject().AddComponent<UICoin>();
    counter->txtCoin = engine::Ref<engine::Text>(coins);
    hud.txtCoin = engine::Ref<engine::Text>(coins);
}

// The on-screen direction buttons, a cross at the bottom, shown only while the stored option says so.
void BuildPad(GameObject& panel) {
    GameObject* holder = uikit::Stretched(panel, "PadHolder");
    GameObject* pad =
        uikit::Box(*holder, "Pad", {kHudPadHeight, kHudPadHeight}, {0, kHudPadHeight / 2}, uikit::kBottom);
    struct Dir {
        const char* name;
        AxisDir dir;
        Vec2 at;
        float turn;  // the arrow points up; degrees anticlockwise
    };
    // A button's outer edge lies 106 + 50 = 156 from the pad's middle, inside the 170 that half of
    // kHudPadHeight gives; a larger step must stay within that.
    const float step = 106.0f;
    for (const Dir& d :
         {Dir{"BtnUp", AxisDir::NORTH, {0, step}, 0.0f}, Dir{"BtnDown", AxisDir::SOUTH, {0, -step}, 180.0f},
          Dir{"BtnLeft", AxisDir::WEST, {-step, 0}, 90.0f},
          Dir{"BtnRight", AxisDir::EAST, {step, 0}, -90.0f}}) {
        engine::Button* b =
            uikit::RoundButton(*pad, d.name, "icon_arrow", Color(0.42f, 0.64f, 0.96f, 0.92f), 100, d.at);
        // Only the arrow turns, the button's face stays upright. This needs RoundButton to name
        // its icon child "Icon".
        b->gameObject().Find("Icon")->localRotation(d.turn);
        auto* press = b->gameObject().AddComponent<UIPressDir>();
        press->dir = d.dir;
        uikit::OnClick(b, press, &UIPressDir::OnDir);
    }
    // The component sits on the holder, not on the pad it refers to, so hiding the pad leaves the
    // component's own object active.
    holder->AddComponent<UIGameCtrlObject>()->go = engine::Ref<GameObject>(pad);
}
}  // namespace

GameObject* BuildHud(GameObject& panels) {
    return panels.scene().CreateUI("GamePlayPanel", &panels, [](GameObject& panel) {
        panel.Stretch();
        auto* ui = panel.AddComponent<UIPanel>();
        ui->isFirstPanel = true;
        auto* hud = panel.AddComponent<UIGamePlayPanel>();
        // The back key pauses a level being played.
        QxTool::SubscribeWhileAlive(ui->eventBack, hud, &UIGamePlayPanel::BtnPause);
        BuildTopBar(panel, *hud);
        BuildPad(panel);
    });
}
