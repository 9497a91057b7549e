/*
 * Builds the debug panel as one object tree: the panel with its controller, a drawer at the left
 * edge, and the tab that opens it. The drawer holds two tool buttons above a scrolling list, and
 * the controller receives that list together with one row made here. Taps on a row go to its
 * GM_Level, taps on a tool to its GM_Button. The tab and the back key share one toggle closure, so
 * the drawer's state and the tab's place change together.
 */
#include "scene/DebugContent.h"

#include "game/flow/GM.h"
#include "game/flow/GM_Button.h"
#include "game/flow/GM_Level.h"
#include "game/flow/GM_LevelCtrl.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/LayoutGroup.h"
#include "platform/Scene.h"
#include "platform/ScrollRect.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "scene/kit/Palette.h"
#include "scene/kit/TweenKit.h"
#include "scene/kit/UiKit.h"
#include "ui/UIBackCloses.h"

using engine::Color;
using engine::GameObject;

namespace {
constexpr float kDrawerWidth = 380.0f;

// A row is its own button, so that a script taps it by the row's name.
void Row(GameObject& row) {
    // 380 - 30 makes a row 350 wide, narrower than the drawer.
    row.sizeDelta({kDrawerWidth - 30, 118});
    auto* level = row.AddComponent<GM_Level>();
    auto* face = row.AddComponent<engine::Image>();
    face->sprite(engine::Sprites::Get("ui_bar"));
    face->sliced = true;
    face->color(palette::kInk);
    auto* b = row.AddComponent<engine::Button>();
    b->targetGraphic = engine::Ref<engine::Image>(face);
    motion::PressReaction(*b, 0.96f);
    uikit::OnClick(b, level, &GM_Level::OnClick);
    engine::Text* info = uikit::Label(row, "Info", {kDrawerWidth - 70, 96}, 26, Color::White());
    info->bold = false;
    level->txtInfo = engine::Ref<engine::Text>(info);
}

// Both tools share this builder and one click handler; the stored type is what tells them apart.
// With faces 164 wide at x -86 and 86, a gap of 8 stays between them.
engine::Button* Tool(GameObject& parent, const char* name, const char* label, Color face, float x,
                     GM_Button::Type type) {
    engine::Button* b = uikit::BarButton(parent, name, face, {164, 84}, {x, 0});
    uikit::Label(b->gameObject(), "Label", {140, 56}, 36, Color::White(), {0, 2})->text(label);
    auto* gm = b->gameObject().AddComponent<GM_Button>();
    gm->tp = type;
    uikit::OnClick(b, gm, &GM_Button::OnClick);
    return b;
}
}  // namespace

GameObject* BuildDebugPanel(GameObject& canvas) {
    return canvas.scene().CreateUI("GM_LevelCtrl", &canvas, [](GameObject& panel) {
        panel.Stretch();
        auto* ctrl = panel.AddComponent<GM_LevelCtrl>();
        panel.AddComponent<GM>();

        // A drawer at the left edge, closed at first so the menus stay in reach; its tab opens and closes it.
        GameObject* drawer =
            uikit::Box(panel, "GM_Drawer", {kDrawerWidth, 0}, {kDrawerWidth / 2, 0}, {0, 0.5f});
        // Stretched anchors take the height from the panel, so the height of 0 set next adds
        // nothing to it.
        drawer->anchors({0, 0}, {0, 1});
        drawer->sizeDelta({kDrawerWidth, 0});
        auto* shade = drawer->AddComponent<engine::Image>();
        shade->color(palette::kDrawer);
        // Stops taps on the drawer's bare parts from reaching the menus behind it.
        shade->raycastTarget = true;

        GameObject* tools = uikit::Box(*drawer, "GM_Tools", {kDrawerWidth, 100}, {0, -70}, uikit::kTop);
        Tool(*tools, "GM_Coin100", "+200", palette::kGold, -86, GM_Button::Type::Coin100);
        Tool(*tools, "GM_ClearCurLevel", "\u2605\u2605\u2605", palette::kGo, 86,
             GM_Button::Type::ClearCurLevel);

        GameObject* list = uikit::Stretched(*drawer, "GM_List");
        // The tools reach 120 down from the top (70 + 100 / 2), so an inset of 130 leaves a gap of
        // 10.
        list->Stretch(0, 10, 0, 130);
        auto* catcher = list->AddComponent<engine::Image>();
        // Invisible, but it gives a drag that starts between rows something to hit.
        catcher->color(Color(0, 0, 0, 0));
        auto* scroll = list->AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        GameObject* rows = uikit::Box(*list, "Rows", {kDrawerWidth, 100}, {}, uikit::kTop);
        // Pivoted at the top, the content grows downward as the layout fits it to its rows.
        rows->pivot({0.5f, 1.0f});
        auto* layout = rows->AddComponent<engine::VerticalLayoutGroup>();
        layout->spacing = 8;
        layout->fitContent = true;
        scroll->content = engine::Ref<GameObject>(rows);
        GameObject* first = panel.scene().CreateUI("GM_Row", rows, Row);
        ctrl->prbLevel = engine::Ref<GM_Level>(first->GetComponent<GM_Level>());
        ctrl->parent = engine::Ref<GameObject>(rows);
        drawer->SetActive(false);

        engine::Button* tab =
            uikit::BarButton(panel, "GM_Toggle", palette::kDrawer, {84, 120}, {24, 0}, {0, 0.5f});
        uikit::Label(tab->gameObject(), "Label", {60, 56}, 34, Color::White(), {10, 0})->text("GM");
        engine::Ref<GameObject> drawerRef(drawer);
        engine::Ref<GameObject> tabRef(&tab->gameObject());
        // The closure outlives this builder, so it holds references and does nothing once either
        // object is gone. It flips whatever state it finds: opening moves the tab from x 24 to
        // 404, closing moves it back.
        auto toggle = [drawerRef, tabRef] {
            if (!drawerRef || !tabRef) return;
            const bool open = !drawerRef->activeSelf();
            drawerRef->SetActive(open);
            // The tab rides on the drawer's edge.
            tabRef->anchoredPosition({open ? kDrawerWidth + 24 : 24, 0});
        };
        tab->onClick += toggle;
        // The back key closes the open drawer alone, as its tab does.
        drawer->AddComponent<UIBackCloses>()->eventClose += toggle;
    });
}
