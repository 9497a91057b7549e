#include "scene/StartScreenContent.h"

#include <string>

#include "framework/UISoundSwitch.h"
#include "game/data/UIBtnLanguage.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/LayoutGroup.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "scene/behaviour/CurrentCharHead.h"
#include "scene/behaviour/MenuScreen.h"
#include "scene/behaviour/PageDots.h"
#include "scene/kit/MenuAnimations.h"
#include "scene/kit/MenuKit.h"
#include "scene/kit/Palette.h"
#include "scene/kit/TweenKit.h"
#include "ui/RedPointItem.h"
#include "ui/RedPointRole.h"
#include "ui/UIBigLevel.h"
#include "ui/UIBtnOpenPanel.h"
#include "ui/UIDialogCtrl.h"
#include "ui/UILevelCtrl.h"
#include "ui/UILevelCtrl_SmallScorll.h"
#include "ui/UILevelKeys.h"
#include "ui/UIPanel.h"
#include "ui/UIPart.h"
#include "ui/UISmallLevel.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
// A child covering the part of its parent between the anchor points `min` and `max` (0 to 1 each way), so
// that it grows and shrinks with its parent.
GameObject* Area(GameObject& parent, const std::string& name, Vec2 min, Vec2 max) {
    GameObject* go = parent.scene().CreateUI(name, &parent);
    go->anchors(min, max);
    // A size of zero here means exactly as large as the anchored part of the parent. An area from
    // 0.1 to 0.34 across is about 49 units wide in a 206 tile and 72 in a 300 one.
    go->sizeDelta({0, 0});
    go->anchoredPosition({0, 0});
    return go;
}

engine::Image* AreaImage(GameObject& parent, const std::string& name, const std::string& sprite, Vec2 min,
                         Vec2 max, Color color = Color::White()) {
    return uikit::AddImage(*Area(parent, name, min, max), sprite, color);
}

engine::Text* AreaText(GameObject& parent, const std::string& name, Vec2 min, Vec2 max, int fontSize,
                       Color color) {
    return uikit::AddLabel(*Area(parent, name, min, max), fontSize, color);
}

// A small-level tile: its coloured face with the number and three stars, the lock over it while the level
// is closed, and the medal of a fever reached. `paged` picks the tap of the paged layout.
void SmallTile(GameObject& tile, bool paged) {
    auto* level = tile.AddComponent<UISmallLevel>();
    engine::Image* face = AreaImage(tile, "Face", "ui_tile", {0, 0}, {1, 1});
    face->raycastTarget = true;
    level->imgBg = engine::Ref<engine::Image>(face);
    auto* button = tile.AddComponent<engine::Button>();
    button->targetGraphic = engine::Ref<engine::Image>(face);
    motion::PressReaction(*button);
    uikit::OnClick(button, level, paged ? &UISmallLevel::BtnClick : &UISmallLevel::BtnClick_v2);

    GameObject* open = Area(tile, "Open", {0, 0}, {1, 1});
    level->goUnlock = engine::Ref<GameObject>(open);
    engine::Text* number = AreaText(*open, "Number", {0.08f, 0.36f}, {0.92f, 0.94f}, 64, Color::White());
    // Its outline takes a deep shade of the tile's colour when the tile is filled.
    number->outline = true;
    level->txtName = engine::Ref<engine::Text>(number);
    for (int i = 0; i < UISmallLevel::StarNum; ++i) {
        const float x0 = 0.06f + 0.3f * static_cast<float>(i);
        const float lift = i == 1 ? 0.04f : 0.0f;
        const std::string n = std::to_string(i + 1);
        AreaImage(*open, "Slot" + n, "star_slot", {x0, 0.06f + lift}, {x0 + 0.28f, 0.27f + lift});
        engine::Image* star =
            AreaImage(*open, "Star" + n, "star", {x0, 0.06f + lift}, {x0 + 0.28f, 0.27f + lift});
        star->enabled(false);
        level->imgsStar.emplace_back(star);
    }

    GameObject* closed = Area(tile, "Locked", {0, 0}, {1, 1});
    level->goLock = engine::Ref<GameObject>(closed);
    AreaImage(*closed, "Veil", "ui_tile", {0, 0}, {1, 1}, palette::kLockVeil);
    AreaImage(*closed, "Lock", "icon_lock", {0.22f, 0.26f}, {0.78f, 0.74f}, palette::kLockInk);
    closed->SetActive(false);

    engine::Image* medal = AreaImage(tile, "Medal", "icon_medal", {0.62f, 0.7f}, {1.04f, 1.06f});
    medal->enabled(false);
    level->imgMedal = engine::Ref<engine::Image>(medal);

    // The keyboard's highlight, round the tile and over all of it.
    engine::Image* focus = AreaImage(tile, "Focus", "ui_focus", {-0.1f, -0.075f}, {1.1f, 1.075f});
    focus->sliced = true;
    level->goFocus = engine::Ref<GameObject>(&focus->gameObject());
    focus->gameObject().SetActive(false);
}

// A part tile of the row (or a page's header): the part's icon, its stars out of 30, or the lock with the
// stars that open it.
UIBigLevel* PartTile(GameObject& tile, bool header) {
    auto* part = tile.AddComponent<UIBigLevel>();
    if (!header) {
        engine::Image* card = AreaImage(tile, "Card", "ui_card", {0, 0}, {1, 1});
        card->raycastTarget = true;
        auto* button = tile.AddComponent<engine::Button>();
        button->targetGraphic = engine::Ref<engine::Image>(card);
        motion::PressReaction(*button);
        uikit::OnClick(button, part, &UIBigLevel::BtnClick_v2);
    }
    engine::Image* icon = AreaImage(tile, "Icon", "", {0.14f, 0.3f}, {0.86f, 0.96f});
    icon->preserveAspect = true;
    part->imgBg = engine::Ref<engine::Image>(icon);

    GameObject* open = Area(tile, "Open", {0, 0}, {1, 1});
    part->goUnlcok = engine::Ref<GameObject>(open);
    AreaImage(*open, "Star", "star", {0.1f, 0.05f}, {0.34f, 0.29f});
    engine::Text* stars = AreaText(*open, "Stars", {0.34f, 0.04f}, {0.94f, 0.3f}, 52, palette::kInk);
    part->txtStarInfo = engine::Ref<engine::Text>(stars);

    GameObject* closed = Area(tile, "Locked", {0, 0}, {1, 1});
    part->goLock = engine::Ref<GameObject>(closed);
    AreaImage(*closed, "Veil", "ui_round", {0.14f, 0.3f}, {0.86f, 0.96f}, Color(0.2f, 0.22f, 0.32f, 0.55f));
    AreaImage(*closed, "Lock", "icon_lock", {0.32f, 0.45f}, {0.68f, 0.81f});
    AreaImage(*closed, "Star", "star", {0.14f, 0.05f}, {0.38f, 0.29f});
    engine::Text* need = AreaText(*closed, "Need", {0.38f, 0.04f}, {0.9f, 0.3f}, 52, palette::kLockInk);
    part->textUnlcok = engine::Ref<engine::Text>(need);
    closed->SetActive(false);
    return part;
}

// What both layouts show of a part: its background over the whole screen, which keeps the taps that reach it,
engine::Image* PartBackground(GameObject& parent) {
    engine::Image* bg = AreaImage(parent, "Background", "bg_1", {0, 0}, {1, 1});
    bg->raycastTarget = true;
    return bg;
}

// its title on a ribbon over its levels,
engine::Text* PartTitle(GameObject& levels) {
    engine::Image* ribbon = uikit::Image(levels, "TitleBar", "ui_bar", {330, 96}, {0, 380}, palette::kHome);
    engine::Text* title = uikit::Label(ribbon->gameObject(), "Title", {290, 70}, 54, Color::White(), {0, 3});
    menukit::OnFace(*title, palette::kHome);
    return title;
}

// and the card of its level tiles, five to a row (returns the grid the tiles go in).
GameObject* LevelGrid(GameObject& levels) {
    engine::Image* card = uikit::Image(levels, "Card", "ui_card", {690, 400}, {0, -110}, palette::kCardTint);
    GameObject* grid = uikit::Box(card->gameObject(), "Grid", {650, 350});
    auto* cells = grid->AddComponent<engine::GridLayoutGroup>();
    cells->cellSize = {118, 158};
    cells->spacing = {12, 18};
    cells->columns = 5;
    return grid;
}

// The part list layout in `content`, driven by the layout's component on `panel`.
void BuildPartList(GameObject& panel, GameObject& content) {
    auto* ctrl = panel.AddComponent<UILevelCtrl_SmallScorll>();
    ctrl->goParent = engine::Ref<GameObject>(&content);
    panel.AddComponent<UILevelKeys>();

    ctrl->imgBg = engine::Ref<engine::Image>(PartBackground(content));

    GameObject* middle = uikit::Box(content, "Levels", {720, 900}, {0, 10});
    menukit::RiseOnShow(*middle);

    ctrl->txtBigNum = engine::Ref<engine::Text>(PartTitle(*middle));
    engine::Button* left =
        uikit::RoundButton(*middle, "BtnPartLeft", "icon_left", palette::kGo, 92, {-260, 380});
    uikit::OnClick(left, ctrl, &UILevelCtrl_SmallScorll::OnClickLeft);
    ctrl->goBtnLeft = engine::Ref<GameObject>(&left->gameObject());
    engine::Button* right =
        uikit::RoundButton(*middle, "BtnPartRight", "icon_right", palette::kGo, 92, {260, 380});
    uikit::OnClick(right, ctrl, &UILevelCtrl_SmallScorll::OnClickRight);
    ctrl->goBtnRight = engine::Ref<GameObject>(&right->gameObject());

    // The row is laid out at the tiles' own sizes (300 for the selected part, 206 for the others) and shown
    // at a little over half that, so all five fit across a phone.
    GameObject* row = uikit::Box(*middle, "Parts", {1260, 320}, {0, 205});
    row->localScale({0.54f, 0.54f, 1});
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    layout->spacing = 22;
    ctrl->layoutGroup = engine::Ref<engine::HorizontalLayoutGroup>(layout);
    // Tiles are copied from their builder, so everything of a tile is made inside it.
    GameObject* first = panel.scene().CreateUI("Big_1", row, [](GameObject& t) {
        t.sizeDelta({UIBigLevel::kNormalSize, UIBigLevel::kNormalSize});
        PartTile(t, false);
    });
    ctrl->big01 = engine::Ref<UIBigLevel>(first->GetComponent<UIBigLevel>());

    GameObject* tile = panel.scene().CreateUI("Small_1", LevelGrid(*middle), [](GameObject& t) {
        t.sizeDelta({118, 158});
        SmallTile(t, false);
    });
    ctrl->small01 = engine::Ref<UISmallLevel>(tile->GetComponent<UISmallLevel>());
}

// The paged layout in `content`: five pages side by side, driven by the layout's component on `panel`.
void BuildPaged(GameObject& panel, GameObject& content) {
    auto* ctrl = panel.AddComponent<UILevelCtrl>();
    ctrl->goParent = engine::Ref<GameObject>(&content);
    ctrl->moveTime = 0.4f;

    // The strip is one page wide; the pages stand side by side in it, one page width apart.
    GameObject* strip = Area(content, "Pages", {0, 0}, {1, 1});
    ctrl->parentLevel = engine::Ref<GameObject>(strip);
    // Pages are copied from their builder, so everything of a page is made inside it.
    GameObject* page = panel.scene().CreateUI("Page_1", strip, [](GameObject& pg) {
        auto* part = pg.AddComponent<UIPart>();
        part->imgBg = engine::Ref<engine::Image>(PartBackground(pg));

        GameObject* middle = uikit::Box(pg, "Levels", {720, 900}, {0, 10});
        part->txtTitle = engine::Ref<engine::Text>(PartTitle(*middle));
        GameObject* header = pg.scene().CreateUI("Header", middle, [](GameObject& h) { PartTile(h, true); });
        header->sizeDelta({250, 250});
        header->anchoredPosition({0, 200});
        header->localScale({0.8f, 0.8f, 1});
        part->bigLevel = engine::Ref<UIBigLevel>(header->GetComponent<UIBigLevel>());

        part->parentLevels = engine::Ref<GameObject>(LevelGrid(*middle));
    });
    page->anchors({0, 0}, {1, 1});
    page->sizeDelta({0, 0});
    ctrl->part01 = engine::Ref<UIPart>(page->GetComponent<UIPart>());

    GameObject* tile = panel.scene().CreateTemplate(
        "SmallLevel",
        [](GameObject& t) {
            t.sizeDelta({118, 158});
            SmallTile(t, true);
        },
        true);
    ctrl->prbSmallLevel = engine::Ref<UISmallLevel>(tile->GetComponent<UISmallLevel>());

    // Which page is in view, under the pages.
    GameObject* dots = uikit::Box(content, "PageDots", {200, 30}, {0, 250}, uikit::kBottom);
    auto* marks = dots->AddComponent<PageDots>();
    for (int i = 0; i < 5; ++i)
        marks->dots.emplace_back(
            uikit::Image(*dots, "Dot" + std::to_string(i + 1), "ui_dot", {22, 22}, {-80.0f + 40.0f * i, 0}));
}

// What both layouts share: the player's stars and coins, the sound, music and language switches, and the
// ways to the characters and the upgrades with their notification dots.
void BuildFrame(GameObject& content, GameObject& characters, GameObject& upgrades) {
    GameObject* top =
        uikit::Box(content, "TopBar", {0, menukit::kTopBar}, {0, -menukit::kTopBar / 2}, uikit::kTop);
    top->anchors({0, 1}, {1, 1});
    top->sizeDelta({0, menukit::kTopBar});
    menukit::StarPill(*top, "MenuStars", {122, 0}, {0, 0.5f});
    menukit::CoinPill(*top, "MenuCoins", {338, 0}, {0, 0.5f});

    struct Switch {
        const char* name;
        QxTool::UISoundSwitch::_SwitchType type;
        float x;
    };
    for (const Switch& s : {Switch{"BtnMenuSound", QxTool::UISoundSwitch::_SwitchType::Sound, -222},
                            Switch{"BtnMenuMusic", QxTool::UISoundSwitch::_SwitchType::Music, -136}}) {
        engine::Button* b = nullptr;
        engine::Image* icon = menukit::IconButton(*top, s.name, {s.x, 0}, 76, b, {1, 0.5f});
        uikit::SoundSwitch(*b, *icon, s.type);
    }
    engine::Button* b = nullptr;
    engine::Image* langIcon = menukit::IconButton(*top, "BtnLanguage", {-50, 0}, 76, b, {1, 0.5f});
    auto* lang = b->gameObject().AddComponent<UIBtnLanguage>();
    lang->imgIcon = engine::Ref<engine::Image>(langIcon);
    lang->sprCn = engine::Sprites::Get("icon_lang_cn");
    lang->sprEn = engine::Sprites::Get("icon_lang_en");

    GameObject* bottom = uikit::Box(content, "Bottom", {720, 190}, {0, 125}, uikit::kBottom);
    menukit::RiseOnShow(*bottom, 80.0f, 0.34f);
    struct Way {
        const char* name;
        Color face;
        const char* icon;
        const char* en;
        const char* cn;
        float x;
        GameObject* panel;
    };
    const Way ways[] = {{"BtnCharacters", palette::kVideo, "", "Characters", "角色", -168, &characters},
                        {"BtnUpgrades", palette::kRetry, "icon_upgrade", "Upgrades", "升级", 168, &upgrades}};
    for (const Way& w : ways) {
        engine::Button* button = uikit::BarButton(*bottom, w.name, w.face, {310, 150}, {w.x, 0});
        GameObject& go = button->gameObject();
        engine::Image* icon = uikit::Image(go, "Icon", w.icon, {104, 104}, {-88, 4});
        icon->preserveAspect = true;
        if (!*w.icon) go.AddComponent<CurrentCharHead>()->image = engine::Ref<engine::Image>(icon);
        engine::Text* label = uikit::Label(go, "Label", {170, 64}, 40, Color::White(), {58, 2});
        menukit::InBothLanguages(*label, w.en, w.cn);
        menukit::OnFace(*label, w.face);
        auto* open = go.AddComponent<UIBtnOpenPanel>();
        open->refer = UIBtnOpenPanel::ReferType::Target;
        open->panelRefer = engine::Ref<GameObject>(w.panel);
        engine::Animator* dot = menukit::RedDot(go, {-14, -14}, uikit::kTopRight);
        if (w.panel == &characters)
            dot->gameObject().AddComponent<RedPointRole>()->anim = engine::Ref<engine::Animator>(dot);
        else
            dot->gameObject().AddComponent<RedPointItem>()->anim = engine::Ref<engine::Animator>(dot);
    }
}
}  // namespace

GameObject* BuildStartScreen(GameObject& panels, GameObject& quitDialog, GameObject& characters,
                             GameObject& upgrades, bool paged) {
    // The back-key handler runs long after this function has returned, so it keeps a Ref and not
    // the parameter itself. The two other panels must already exist, as BuildFrame takes them by
    // reference.
    engine::Ref<GameObject> quit(&quitDialog);
    engine::Ref<GameObject> chars(&characters);
    engine::Ref<GameObject> ups(&upgrades);
    return panels.scene().CreateUI("UILevelCtrl", &panels, [quit, chars, ups, paged](GameObject& panel) {
        panel.Stretch();
        auto* ui = panel.AddComponent<UIPanel>();
        // The back key on the start screen asks whether to quit.
        ui->eventBack += [quit] { UIDialogCtrl::OpenDialogByWindow(quit.get()); };
        panel.AddComponent<MenuScreen>();
        GameObject* content = uikit::Stretched(panel, "Content");
        if (paged)
            BuildPaged(panel, *content);
        else
            BuildPartList(panel, *content);
        // The frame comes after the layout because the layout's background fills the whole content
        // and would cover bars made earlier.
        BuildFrame(*content, *chars, *ups);
    });
}
