/*
 * Builds interface pieces in layers: Box or Stretched places an object, AddImage or AddLabel gives
 * it something to show, and the larger builders combine these. Pictures let taps through by
 * default; buttons and the veil turn tap-catching on for themselves. The pointers returned refer
 * to objects and components living in the scene under the given parent.
 */
#include "scene/kit/UiKit.h"

#include "framework/UIBtnPressSound.h"
#include "game/data/UILanguageText.h"
#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "scene/kit/TweenKit.h"

namespace uikit {

engine::GameObject* Box(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                        engine::Vec2 at, engine::Vec2 anchor) {
    engine::GameObject* go = parent.scene().CreateUI(name, &parent);
    // With both anchors on one point, sizeDelta is the size itself and does not change with the
    // parent's.
    go->anchors(anchor, anchor);
    go->sizeDelta(size);
    go->anchoredPosition(at);
    return go;
}

engine::GameObject* Stretched(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* go = parent.scene().CreateUI(name, &parent);
    go->Stretch();
    return go;
}

engine::Image* AddImage(engine::GameObject& box, const std::string& sprite, engine::Color color) {
    auto* img = box.AddComponent<engine::Image>();
    if (!sprite.empty()) img->sprite(engine::Sprites::Get(sprite));
    // The sprite is read back first, so an image without one skips the border check and stays a
    // flat rectangle.
    if (img->sprite() && img->sprite()->border[0] > 0) img->sliced = true;
    img->color(color);
    // Keeps decorations, such as the icon on a button, from catching taps meant for what lies
    // behind them.
    img->raycastTarget = false;
    return img;
}

engine::Image* Image(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                     engine::Vec2 size, engine::Vec2 at, engine::Color color, engine::Vec2 anchor) {
    return AddImage(*Box(parent, name, size, at, anchor), sprite, color);
}

engine::Text* AddLabel(engine::GameObject& box, int fontSize, engine::Color color) {
    auto* txt = box.AddComponent<engine::Text>();
    txt->fontSize = fontSize;
    txt->color(color);
    txt->bold = true;
    txt->bestFit = true;
    return txt;
}

engine::Text* Label(engine::GameObject& parent, const std::string& name, engine::Vec2 size, int fontSize,
                    engine::Color color, engine::Vec2 at, engine::Vec2 anchor) {
    return AddLabel(*Box(parent, name, size, at, anchor), fontSize, color);
}

engine::Text* TableLabel(engine::GameObject& parent, const std::string& name, const std::string& key,
                         engine::Vec2 size, int fontSize, engine::Vec2 at) {
    engine::Text* label = Label(parent, name, size, fontSize, engine::Color::White(), at);
    label->outline = true;
    label->outlineColor = engine::Color(0, 0, 0, 0.25f);
    // Only the key is handed over here; putting the words into the label is left to the component.
    label->gameObject().AddComponent<UILanguageText>()->key = key;
    return label;
}

void Ribbon(engine::GameObject& card, engine::Color colour, const std::string& key, float width,
            int fontSize) {
    // Measured from the card's centre, this is its top edge, so the ribbon straddles it: on a card
    // 600 high it reaches from 248 to 352. The card needs its final size by now, and a fixed one,
    // as a stretched card's sizeDelta is not its height.
    const float top = card.sizeDelta().y / 2;
    engine::Image* bar = Image(card, "Ribbon", "ui_bar", {width, 104}, {0, top}, colour);
    // The title is 60 narrower than the ribbon, leaving 30 free at each end.
    TableLabel(bar->gameObject(), "Title", key, {width - 60, 76}, fontSize, {0, 4});
}

std::vector<engine::GameObject*> StarPlaces(engine::GameObject& card, const StarPlace (&places)[3],
                                            float popDelay) {
    std::vector<engine::GameObject*> stars;
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i + 1);
        const engine::Vec2 size{places[i].size, places[i].size};
        // The slot comes before its star so that the star is drawn over it; the slot stays visible
        // when the star is not earned.
        Image(card, "Slot0" + n, "star_slot", size, places[i].at);
        engine::GameObject& star = Image(card, "Star0" + n, "star", size, places[i].at)->gameObject();
        // The delay counts from the moment a star is switched on, so stars switched on together
        // with a popDelay of 0.3 start at 0, 0.3 and 0.6 seconds.
        motion::Pop(star, 0.35f, popDelay * static_cast<float>(i));
        // Hidden once the pop is attached; switching the star on later is what plays it.
        star.SetActive(false);
        stars.push_back(&star);
    }
    return stars;
}

engine::Image* Veil(engine::GameObject& parent, const std::string& name, float alpha) {
    auto* img = Stretched(parent, name)->AddComponent<engine::Image>();
    img->color(engine::Color(0.06f, 0.07f, 0.14f, alpha));
    // Overrides the let-through habit of the other pictures, and the veil fills its parent, so
    // taps anywhere on it stop here.
    img->raycastTarget = true;
    return img;
}

namespace {
// Shared by both button shapes. The face must catch taps again, since AddImage turned that off,
// and it is also the graphic the button tints. The press motion takes the object's present scale
// as its resting size.
engine::Button* MakeButton(engine::Image* face) {
    engine::GameObject& go = face->gameObject();
    face->raycastTarget = true;
    auto* button = go.AddComponent<engine::Button>();
    button->targetGraphic = engine::Ref<engine::Image>(face);
    go.AddComponent<QxTool::UIBtnPressSound>();
    motion::PressReaction(*button);
    return button;
}
}  // namespace

engine::Button* RoundButton(engine::GameObject& parent, const std::string& name, const std::string& icon,
                            engine::Color face, float size, engine::Vec2 at, engine::Vec2 anchor) {
    engine::Image* img = Image(parent, name, "ui_round", {size, size}, at, face, anchor);
    // For a size of 100 the icon is 62 wide and sits 2 above the centre. An empty name leaves the
    // face bare, for callers that add an icon of their own.
    if (!icon.empty())
        Image(img->gameObject(), "Icon", icon, {size * 0.62f, size * 0.62f}, {0, size * 0.02f});
    return MakeButton(img);
}

void SoundSwitch(engine::Button& button, engine::Image& icon, QxTool::UISoundSwitch::_SwitchType type) {
    // Every type other than Sound gets the music pictures, so a further type would need its own
    // choice here.
    const bool sound = type == QxTool::UISoundSwitch::_SwitchType::Sound;
    auto* sw = button.gameObject().AddComponent<QxTool::UISoundSwitch>();
    sw->switchType = type;
    sw->imgIcon = engine::Ref<engine::Image>(&icon);
    sw->sprOn = engine::Sprites::Get(sound ? "icon_sound_on" : "icon_music_on");
    sw->sprOff = engine::Sprites::Get(sound ? "icon_sound_off" : "icon_music_off");
}

// The bar comes without a caption; the caller adds a label to the button's object.
engine::Button* BarButton(engine::GameObject& parent, const std::string& name, engine::Color face,
                          engine::Vec2 size, engine::Vec2 at, engine::Vec2 anchor) {
    return MakeButton(Image(parent, name, "ui_bar", size, at, face, anchor));
}

}  // namespace uikit
