/*
 * Builds the character screen: a detail card for the focused character, a draggable row of entries
 * below it, and a template for the popup that greets a new one. The panel's builder creates the
 * UISnakeCtrl first and then hands it references to the detail, the row, the first entry and the
 * popup. Entry and detail each have two faces, one with the head and one with the egg, of which
 * the egg starts hidden. Pictures, names and prices are not chosen here: the item components
 * receive the widgets to fill, and button clicks go to them or to the controller.
 */
#include "scene/CharacterContent.h"

#include <string>

#include "framework/EventTools.h"
#include "game/data/UILanguageText.h"
#include "platform/Animator.h"
#include "platform/Image.h"
#include "platform/LayoutGroup.h"
#include "platform/RectMask.h"
#include "platform/Scene.h"
#include "platform/ScrollRect.h"
#include "platform/Text.h"
#include "scene/behaviour/PlayOnEnable.h"
#include "scene/kit/MenuAnimations.h"
#include "scene/kit/MenuKit.h"
#include "scene/kit/Palette.h"
#include "scene/kit/TweenKit.h"
#include "ui/UIBackCloses.h"
#include "ui/UIPanel.h"
#include "ui/UISnakeCtrl.h"
#include "ui/UISnakeItem.h"
#include "ui/UISnakeItemInfo.h"

using engine::Color;
using engine::GameObject;
using engine::Vec2;

namespace {
constexpr float kEntryWidth = 184.0f;
// The list's height, the ability line and the price are all derived from this, so a new height
// moves them along; the offsets of the head, body and egg are fixed and need a look by hand.
constexpr float kEntryHeight = 286.0f;
// Segments of the body preview under an entry's head, in body units (a segment is its body size across).
constexpr int kPreviewSegments = 3;

// A price with the coin before it.
engine::Text* Price(GameObject& parent, const std::string& name, Vec2 at, float height, Color ink) {
    // Everything scales with the height. At 44 the row is 140.8 wide, the coin covers -68.2 to
    // -24.2 and the amount -22 to 70.4, which leaves a gap of 2.2 and ends flush with the row. The
    // font size is cut to a whole number, 30.8 to 30.
    GameObject* row = uikit::Box(parent, name, {height * 3.2f, height}, at);
    uikit::Image(*row, "Coin", "coin", {height, height}, {-height * 1.05f, 0});
    return uikit::Label(*row, "Amount", {height * 2.1f, height * 0.86f}, static_cast<int>(height * 0.7f), ink,
                        {height * 0.55f, 0});
}

// One entry of the list: its card, and either the character (head over a piece of body, its ability under it)
// or its egg with the price.
void Entry(GameObject& entry) {
    entry.sizeDelta({kEntryWidth, kEntryHeight});
    auto* item = entry.AddComponent<UISnakeItem>();
    engine::Image* card =
        uikit::Image(entry, "Card", "ui_card", {kEntryWidth, kEntryHeight}, {}, palette::kCardTint);
    // The card is what receives taps for the entry, and the button below uses it as its graphic.
    card->raycastTarget = true;
    auto* button = entry.AddComponent<engine::Button>();
    button->targetGraphic = engine::Ref<engine::Image>(card);
    motion::PressReaction(*button, 0.95f);
    uikit::OnClick(button, item, &UISnakeItem::OnClickBuyOrSelect);

    GameObject* open = uikit::Box(entry, "Open", {kEntryWidth, kEntryHeight});
    // Head and egg live in separate boxes of the same size, so one switch per box changes the
    // entry's whole look.
    item->goUnlock = engine::Ref<GameObject>(open);
    GameObject* look = uikit::Box(*open, "Look", {kEntryWidth, 200}, {0, 34});
    auto* anim = look->AddComponent<engine::Animator>();
    // The resting position is read here, so the box must already be in place. Nothing starts a
    // state by itself, unlike in the detail: the item gets the animator and has to play one by
    // name, so a renamed state must be renamed at its callers too.
    anim->AddState("UIChar_Idle", menuanim::Bob(look->anchoredPosition(), 4.0f, 2.2f));
    anim->AddState("UIChar_Select", menuanim::Pulse(1.1f, 0.7f));
    anim->AddState("UIChar_Selected", menuanim::InUse());
    item->anim = engine::Ref<engine::Animator>(anim);
    engine::Image* ring = uikit::Image(*look, "Ring", "ui_glow_ring", {176, 176}, {0, 14});
    ring->enabled(false);
    // A piece of body curls out from under the head: joints (the second body colour) between the segments.
    GameObject* body = uikit::Box(*look, "Body", {100, 100}, {0, 0});
    constexpr float kScale = 0.42f;
    // The whole body is shrunk by its parent, so a segment of 100 units shows 42 across.
    body->localScale({kScale, kScale, 1});
    const Vec2 segments[kPreviewSegments] = {{-26, -34}, {4, -62}, {34, -76}};
    // The second and third joints lie about midway between neighbouring segments: (-26, -34) and
    // (4, -62) give (-11, -48). The first lies between the head and the first segment. Moving a
    // segment means moving the joints beside it.
    const Vec2 joints[kPreviewSegments] = {{-14, -8}, {-11, -48}, {19, -70}};
    // All joints are made before any segment, so that they stay beneath and show only in the gaps.
    // Merging the two loops would draw later joints over earlier segments.
    for (int i = 0; i < kPreviewSegments; ++i) {
        const std::string n = std::to_string(i + 1);
        // Dividing by the scale cancels the parent's shrinking, so the tables above are in the
        // units of the box around the body: -26 becomes about -61.9 here and shows at -26 again.
        engine::Image* joint = uikit::Image(*body, "Joint" + n, "", {100, 100}, joints[i] * (1.0f / kScale));
        item->imgBodyCenter.emplace_back(joint);
    }
    for (int i = 0; i < kPreviewSegments; ++i) {
        const std::string n = std::to_string(i + 1);
        engine::Image* segment =
            uikit::Image(*body, "Segment" + n, "", {100, 100}, segments[i] * (1.0f / kScale));
        item->imgBody.emplace_back(segment);
    }
    // Made after the body, so the head covers the start of it.
    engine::Image* head = uikit::Image(*look, "Head", "", {128, 128}, {0, 36});
    item->imgHead = engine::Ref<engine::Image>(head);
    engine::Text* ability = uikit::Label(*open, "Ability", {kEntryWidth - 24, 54}, 22, palette::kSoftInk,
                                         {0, -kEntryHeight / 2 + 46});
    item->txtAbility = engine::Ref<engine::Text>(ability);

    GameObject* locked = uikit::Box(entry, "Locked", {kEntryWidth, kEntryHeight});
    item->goLock = engine::Ref<GameObject>(locked);
    engine::Image* egg = uikit::Image(*locked, "Egg", "", {128, 160}, {0, 34});
    auto* eggAnim = egg->gameObject().AddComponent<engine::Animator>();
    eggAnim->AddState("Egg_Idle", menuanim::Wobble(3.0f, 2.4f));
    eggAnim->AddState("Egg_Shake", menuanim::Shake(12.0f, 1.2f));
    item->animLock = engine::Ref<engine::Animator>(eggAnim);
    item->imgEgg = engine::Ref<engine::Image>(egg);
    // Near the card's lower edge: -143 + 42 puts the centre at -101, and a row of 44 ends at -123,
    // 20 above the edge.
    item->txtPrice =
        engine::Ref<engine::Text>(Price(*locked, "Price", {0, -kEntryHeight / 2 + 42}, 44, palette::kInk));
    locked->SetActive(false);
}

// The detail of the focused character, with the button that buys it or puts it in use.
void Detail(GameObject& content, UISnakeCtrl& ctrl) {
    engine::Image* card = uikit::Image(content, "Detail", "ui_card", {660, 600}, {0, 80}, palette::kCardTint);
    GameObject& view = card->gameObject();
    auto* info = view.AddComponent<UISnakeItemInfo>();
    ctrl.descInfo = engine::Ref<UISnakeItemInfo>(info);

    engine::Image* shine =
        uikit::Image(view, "Shine", "ui_shine", {360, 360}, {0, 130}, Color(1, 0.93f, 0.6f, 0.7f));
    auto* spin = shine->gameObject().AddComponent<engine::Animator>();
    spin->AddState("Spin", menuanim::Spin(12.0f));
    // The name must match a state added to the same object's animator; the behaviour starts it
    // when the object is enabled, so no other code has to.
    shine->gameObject().AddComponent<PlayOnEnable>()->state = "Spin";

    GameObject* open = uikit::Box(view, "Open", {660, 600});
    info->goUnlock = engine::Ref<GameObject>(open);
    engine::Image* head = uikit::Image(*open, "Head", "", {230, 230}, {0, 130});
    auto* bob = head->gameObject().AddComponent<engine::Animator>();
    // The head's own position is passed as the centre of the movement, so it has to be placed
    // before this.
    bob->AddState("Bob", menuanim::Bob(head->gameObject().anchoredPosition(), 6.0f, 2.0f));
    head->gameObject().AddComponent<PlayOnEnable>()->state = "Bob";
    info->imgHead = engine::Ref<engine::Image>(head);

    GameObject* locked = uikit::Box(view, "Locked", {660, 600});
    info->goLock = engine::Ref<GameObject>(locked);
    engine::Image* egg = uikit::Image(*locked, "Egg", "", {184, 230}, {0, 130});
    auto* wobble = egg->gameObject().AddComponent<engine::Animator>();
    wobble->AddState("Wobble", menuanim::Wobble(5.0f, 1.8f));
    egg->gameObject().AddComponent<PlayOnEnable>()->state = "Wobble";
    info->imgEgg = engine::Ref<engine::Image>(egg);
    locked->SetActive(false);

    // Name and ability hang on the card itself, not on either face, so they stay visible whether
    // the character is locked or not.
    engine::Text* name = uikit::Label(view, "Name", {560, 72}, 58, palette::kInk, {0, -42});
    info->txtName = engine::Ref<engine::Text>(name);
    engine::Text* ability = uikit::Label(view, "Ability", {580, 66}, 34, palette::kSoftInk, {0, -116});
    info->txtAbility = engine::Ref<engine::Text>(ability);

    // One button, two faces: the price on gold while the character is locked (shown with the egg), its use on
    // green once it is the player's (shown with the head). The button itself is the clear face over both.
    engine::Image* buyFace =
        uikit::Image(*locked, "BuyFace", "ui_bar", {360, 112}, {0, -218}, palette::kGold);
    engine::Text* price = Price(buyFace->gameObject(), "Price", {0, 2}, 64, Color::White());
    menukit::OnFace(*price, palette::kGold);
    info->txtPrice = engine::Ref<engine::Text>(price);
    // Both faces sit in boxes of the same size centred on the card, so equal sizes and offsets put
    // them on the same spot. Moving one means moving the other and the button too.
    engine::Image* useFace = uikit::Image(*open, "UseFace", "ui_bar", {360, 112}, {0, -218}, palette::kGo);
    engine::Text* select =
        uikit::Label(useFace->gameObject(), "Select", {300, 76}, 50, Color::White(), {0, 3});
    menukit::OnFace(*select, palette::kGo);
    info->txtSelect = engine::Ref<engine::Text>(select);
    // Made after both faces so that it lies on top and takes the tap whichever is showing.
    engine::Button* action =
        uikit::BarButton(view, "BtnBuyOrSelect", Color(1, 1, 1, 0), {360, 112}, {0, -218});
    // Without this, a change of the button's state could tint the clear face and make it visible
    // over the price.
    action->transition = engine::Button::Transition::None;
    // Buying or selecting goes to the controller, which also holds the list, while the sound
    // button needs only the character shown and goes to the info.
    uikit::OnClick(action, &ctrl, &UISnakeCtrl::BtnBuyOrSelect);

    engine::Button* sound = uikit::RoundButton(view, "BtnCharSound", "icon_sound_on", palette::kHome, 84,
                                               {-62, -62}, uikit::kTopRight);
    uikit::OnClick(sound, info, &UISnakeItemInfo::PlaySound);
}

// The popup that greets a new character: made from this template on the first purchase.
void NewRole(GameObject& popup) {
    popup.Stretch();
    // The same component as in the detail, but only the head, name and ability are wired here. The
    // egg, price, selection text and both faces stay unset, so code shared by the two cannot count
    // on them.
    auto* info = popup.AddComponent<UISnakeItemInfo>();
    uikit::Veil(popup, "Veil", 0.7f);
    // Above the tip that tells of the purchase at the same time.
    engine::Image* card = uikit::Image(popup, "Card", "ui_card", {560, 620}, {0, 96});
    GameObject& c = card->gameObject();
    motion::ScaleIn(c, 0.5f, 0.35f);

    // The offset of 310 is half the card's height, so the ribbon straddles the top edge: 52 above
    // it and 52 below.
    engine::Image* bar = uikit::Image(c, "Ribbon", "ui_bar", {420, 104}, {0, 310}, palette::kVideo);
    engine::Text* title = uikit::Label(bar->gameObject(), "Title", {360, 76}, 56, Color::White(), {0, 4});
    menukit::OnFace(*title, palette::kVideo);
    // The title's wording is found through this key, so none is set here.
    title->gameObject().AddComponent<UILanguageText>()->key = "tipBuyRoleSuccess";

    engine::Image* shine =
        uikit::Image(c, "Shine", "ui_shine", {420, 420}, {0, 110}, Color(1, 0.9f, 0.45f, 0.9f));
    auto* spin = shine->gameObject().AddComponent<engine::Animator>();
    spin->AddState("Spin", menuanim::Spin(8.0f));
    shine->gameObject().AddComponent<PlayOnEnable>()->state = "Spin";
    engine::Image* head = uikit::Image(c, "Head", "", {240, 240}, {0, 110});
    info->imgHead = engine::Ref<engine::Image>(head);
    engine::Text* name = uikit::Label(c, "Name", {480, 80}, 58, palette::kInk, {0, -65});
    info->txtName = engine::Ref<engine::Text>(name);
    engine::Text* ability = uikit::Label(c, "Ability", {480, 70}, 34, palette::kSoftInk, {0, -132});
    info->txtAbility = engine::Ref<engine::Text>(ability);

    engine::Button* close =
        uikit::RoundButton(c, "BtnNewRoleClose", "icon_check", palette::kGo, 120, {70, -240});
    uikit::OnClick(close, info, &UISnakeItemInfo::OnClickClose);
    // The back key closes the greeting alone, as its button does.
    auto* back = popup.AddComponent<UIBackCloses>();
    // The subscription is tied to the info's lifetime, so a popup that has gone is not called. Key
    // and button share one handler, which keeps both ways of closing alike.
    QxTool::SubscribeWhileAlive(back->eventClose, info, &UISnakeItemInfo::OnClickClose);
    engine::Button* sound =
        uikit::RoundButton(c, "BtnNewRoleSound", "icon_sound_on", palette::kHome, 96, {-90, -240});
    uikit::OnClick(sound, info, &UISnakeItemInfo::PlaySound);
}
}  // namespace

GameObject* BuildCharacterPanel(GameObject& panels) {
    GameObject* panel = panels.scene().CreateUI("UISnakeCtrl", &panels, [](GameObject& p) {
        p.Stretch();
        auto* ui = p.AddComponent<UIPanel>();
        // A panel is referred to by name here, so renaming that panel means changing this string
        // too.
        ui->backPanelName = "UILevelCtrl";
        auto* ctrl = p.AddComponent<UISnakeCtrl>();
        // Leaving the screen closes the greeting of a new character.
        QxTool::SubscribeWhileAlive(ui->eventBack, ctrl, &UISnakeCtrl::CloseNewRole);

        // The background comes first so that everything made after it is drawn on top.
        menukit::CloudyBackground(p);
        GameObject* content = uikit::Stretched(p, "Content");
        menukit::RiseOnShow(*content);
        Detail(*content, *ctrl);

        // The row of characters across the whole width; a finger drags it.
        GameObject* list = uikit::Box(*content, "CharList", {0, kEntryHeight + 40}, {0, 230}, uikit::kBottom);
        // Stretched between the bottom corners like a strip: no extra width, and a height of 326,
        // which leaves 20 above and below each entry.
        list->anchors({0, 0}, {1, 0});
        list->sizeDelta({0, kEntryHeight + 40});
        list->AddComponent<engine::RectMask>();
        auto* catcher = list->AddComponent<engine::Image>();
        catcher->color(Color(1, 1, 1, 0.0f));
        // A fully clear picture still takes touches, so a drag can begin in the gaps between cards
        // as well as on them.
        catcher->raycastTarget = true;
        auto* scroll = list->AddComponent<engine::ScrollRect>();
        scroll->vertical = false;
        ctrl->scroll = engine::Ref<engine::ScrollRect>(scroll);
        GameObject* row = uikit::Box(*list, "Row", {kEntryWidth, kEntryHeight}, {0, 0}, {0, 0.5f});
        // Anchor and pivot are both on the left, so the row grows to the right as entries are
        // added and the first one stays put. Three entries need 24 + 3 * 184 + 2 * 18 + 24 = 636.
        row->pivot({0, 0.5f});
        auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
        layout->spacing = 18;
        layout->fitContent = true;
        layout->padding.left = 24;
        layout->padding.right = 24;
        scroll->content = engine::Ref<GameObject>(row);
        ctrl->parent = engine::Ref<GameObject>(row);
        // Only this entry is built here. The controller gets it together with the row that holds
        // it, so both references must be set before the controller works on the list.
        GameObject* first = p.scene().CreateUI("Char_snake", row, Entry);
        ctrl->item01 = engine::Ref<UISnakeItem>(first->GetComponent<UISnakeItem>());

        menukit::TopBar(*content, *ui, "BtnCharBack", "Characters", "角色");

        // The controller keeps a reference to the template's info component, not to a popup on
        // screen.
        GameObject* popup = p.scene().CreateTemplate("NewRole", NewRole, true);
        ctrl->prbGetNewRole = engine::Ref<UISnakeItemInfo>(popup->GetComponent<UISnakeItemInfo>());
    });
    // Hidden only once everything is built and wired; the caller receives an inactive panel and
    // has to activate it to show it.
    panel->SetActive(false);
    return panel;
}
