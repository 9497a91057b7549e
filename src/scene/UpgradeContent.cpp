/*
 * Builds the upgrade panel as a tree of interface objects and wires its parts into the components
 * that run it. BuildUpgradePanel lays out a stretched panel with a masked list that scrolls up and
 * down and a bar over its top, then has the scene call Row to fill the one row made here. Row
 * hands its images, texts and button to the row's UIUpgradeItem, and the panel's UIUpgradePanel is
 * given that item. No item data is read here: the row only holds the places for it.
 */
#include "scene/UpgradeContent.h"

#include <string>

#include "platform/Image.h"
#include "platform/LayoutGroup.h"
#include "platform/RectMask.h"
#include "platform/Scene.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "scene/kit/MenuKit.h"
#include "scene/kit/Palette.h"
#include "ui/UIPanel.h"
#include "ui/UIUpgradeItem.h"
#include "ui/UIUpgradePanel.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
constexpr float kRowWidth = 680.0f;
constexpr float kRowHeight = 168.0f;

// One row: the item's icon, its name over its five level pips, its description, and the price of the next
// level on the upgrade button, or the full-level mark.
void Row(GameObject& row) {
    row.sizeDelta({kRowWidth, kRowHeight});
    auto* item = row.AddComponent<UIUpgradeItem>();
    engine::Image* card =
        uikit::Image(row, "Card", "ui_card", {kRowWidth, kRowHeight}, {}, palette::kCardTint);
    card->raycastTarget = true;
    engine::Image* icon = uikit::Image(row, "Icon", "", {110, 110}, {-270, 0});
    item->imgIcon = engine::Ref<engine::Image>(icon);

    // The text column runs from x = -200 to 140: the name, the pips under it, the description under them.
    engine::Text* name = uikit::Label(row, "Name", {340, 46}, 38, palette::kInk, {-30, 48});
    name->alignment = engine::TextAnchor::MiddleLeft;
    item->txtName = engine::Ref<engine::Text>(name);
    for (int i = 0; i < 5; ++i) {
        // The pips are 28 wide and stand 32 apart, so the five centres run from -185 to -57 with 4
        // pixels between neighbours. They are added from left to right, which makes imgsLevel[0]
        // the leftmost.
        engine::Image* pip = uikit::Image(row, "Pip" + std::to_string(i + 1), "item_level_off", {28, 28},
                                          {-185.0f + 32.0f * static_cast<float>(i), 8});
        item->imgsLevel.emplace_back(pip);
    }
    engine::Text* desc = uikit::Label(row, "Desc", {340, 62}, 23, palette::kSoftInk, {-30, -40});
    desc->alignment = engine::TextAnchor::MiddleLeft;
    desc->bold = false;
    item->txtDesc = engine::Ref<engine::Text>(desc);

    // This box and the full-level mark below take the same place and size, so only one of them is
    // meant to show at a time. Switching the box off hides the button together with its coin and
    // price.
    GameObject* normal = uikit::Box(row, "Normal", {170, 100}, {240, 0});
    item->goNorLevel = engine::Ref<GameObject>(normal);
    engine::Button* upgrade = uikit::BarButton(*normal, "BtnUpgrade", palette::kGo, {170, 100});
    uikit::OnClick(upgrade, item, &UIUpgradeItem::OnClick);
    item->btnUpgrade = engine::Ref<engine::Button>(upgrade);
    uikit::Image(upgrade->gameObject(), "Coin", "coin", {50, 50}, {-50, 3});
    engine::Text* price = uikit::Label(upgrade->gameObject(), "Price", {96, 56}, 38, Color::White(), {22, 3});
    // OnFace gets the same colour as the button itself, so a change of one has to be made in the
    // other.
    menukit::OnFace(*price, palette::kGo);
    item->txtPrice = engine::Ref<engine::Text>(price);

    engine::Image* full = uikit::Image(row, "Full", "ui_bar", {170, 100}, {240, 0}, palette::kGold);
    engine::Text* max = uikit::Label(full->gameObject(), "Max", {140, 60}, 40, Color::White(), {0, 3});
    menukit::InBothLanguages(*max, "MAX", "满级");
    menukit::OnFace(*max, palette::kGold);
    item->goFullLevel = engine::Ref<GameObject>(&full->gameObject());
    // A new row starts out with its button showing and the mark hidden.
    full->gameObject().SetActive(false);
}
}  // namespace

GameObject* BuildUpgradePanel(GameObject& panels) {
    GameObject* panel = panels.scene().CreateUI("UIUpgradePanel", &panels, [](GameObject& p) {
        p.Stretch();
        auto* ui = p.AddComponent<UIPanel>();
        // This is the name BuildStartScreen gives its screen, so a rename there has to be repeated
        // here.
        ui->backPanelName = "UILevelCtrl";
        auto* ctrl = p.AddComponent<UIUpgradePanel>();

        menukit::CloudyBackground(p);
        GameObject* content = uikit::Stretched(p, "Content");
        menukit::RiseOnShow(*content);

        // The rows in a column that a finger drags up and down, under the top bar; they show only inside
        // the list's own view, which ends where the see-through bar begins.
        GameObject* list = uikit::Stretched(*content, "ItemList");
        list->Stretch(0, 0, 0, menukit::kTopBar);
        list->AddComponent<engine::RectMask>();
        // A fully transparent image across the view, so that a finger landing between or beside
        // the rows still hits the list and can drag it.
        auto* catcher = list->AddComponent<engine::Image>();
        catcher->color(Color(1, 1, 1, 0.0f));
        catcher->raycastTarget = true;
        auto* scroll = list->AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        GameObject* rows = uikit::Box(*list, "Rows", {kRowWidth, kRowHeight}, {0, 0}, uikit::kTop);
        // With the pivot on the top edge, the box grows downwards as it is fitted to its rows, and
        // the first row stays put.
        rows->pivot({0.5f, 1.0f});
        auto* layout = rows->AddComponent<engine::VerticalLayoutGroup>();
        // Two rows, for example, need 16 + 168 + 14 + 168 + 40 = 406 pixels.
        layout->spacing = 14;
        layout->fitContent = true;
        layout->padding.top = 16;
        layout->padding.bottom = 40;
        scroll->content = engine::Ref<GameObject>(rows);
        GameObject* first = p.scene().CreateUI("Item_100001", rows, Row);
        // The component found here is the one Row added while the object was being created.
        ctrl->item01 = engine::Ref<UIUpgradeItem>(first->GetComponent<UIUpgradeItem>());

        menukit::TopBar(*content, *ui, "BtnUpgradeBack", "Upgrades", "升级");
    });
    panel->SetActive(false);
    return panel;
}
