#pragma once

#include <string>
#include <vector>

#include "framework/EventTools.h"
#include "framework/UISoundSwitch.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// Builders of user-interface pieces: the panels' content, laid out for a portrait screen of 720 x 1280 canvas
// units, and the texts of the board. Every piece is anchored at a point of its parent's rectangle (`anchor`,
// 0 to 1 on each side) with its centre `at` units from there.
namespace uikit {

inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vec2 kTop{0.5f, 1.0f};
inline constexpr engine::Vec2 kBottom{0.5f, 0.0f};
inline constexpr engine::Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr engine::Vec2 kTopRight{1.0f, 1.0f};

engine::GameObject* Box(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                        engine::Vec2 at = {}, engine::Vec2 anchor = kCentre);
// A child that fills its parent.
engine::GameObject* Stretched(engine::GameObject& parent, const std::string& name);
// A child showing `sprite` (by name; empty for a flat rectangle), sliced when the picture has borders; it
// lets taps through.
engine::Image* Image(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                     engine::Vec2 size, engine::Vec2 at = {}, engine::Color color = engine::Color::White(),
                     engine::Vec2 anchor = kCentre);
// The same picture on an object placed already.
engine::Image* AddImage(engine::GameObject& box, const std::string& sprite,
                        engine::Color color = engine::Color::White());
// The scene's one label builder: a child with a bold text that shrinks to fit its box. Callers set what
// differs on the text it returns (an outline, plain weight, `bestFit` off for a text that keeps its size).
engine::Text* Label(engine::GameObject& parent, const std::string& name, engine::Vec2 size, int fontSize,
                    engine::Color color, engine::Vec2 at = {}, engine::Vec2 anchor = kCentre);
// The same text on an object placed already (an area that grows with its parent).
engine::Text* AddLabel(engine::GameObject& box, int fontSize, engine::Color color);
// A white, outlined label that shows the text of `key` in the language table, in the player's language.
engine::Text* TableLabel(engine::GameObject& parent, const std::string& name, const std::string& key,
                         engine::Vec2 size, int fontSize, engine::Vec2 at = {});
// A coloured ribbon across the top of a card with the text of `key` on it.
void Ribbon(engine::GameObject& card, engine::Color colour, const std::string& key, float width,
            int fontSize = 58);
// Where one of a card's three stars lies, and how large it is.
struct StarPlace {
    engine::Vec2 at;
    float size;
};
// Three places for stars on `card`, each with its star over it, hidden: a star shown pops in, `popDelay`
// seconds after the one before it. Returns the stars.
std::vector<engine::GameObject*> StarPlaces(engine::GameObject& card, const StarPlace (&places)[3],
                                            float popDelay);
// The dark veil under a panel's card: it takes every tap, so nothing beneath it can be pressed.
engine::Image* Veil(engine::GameObject& parent, const std::string& name, float alpha = 0.6f);
// A round button in `face` colour with a white symbol; it clicks (sound) and darkens while pressed.
engine::Button* RoundButton(engine::GameObject& parent, const std::string& name, const std::string& icon,
                            engine::Color face, float size, engine::Vec2 at = {},
                            engine::Vec2 anchor = kCentre);
// A wide button in `face` colour.
engine::Button* BarButton(engine::GameObject& parent, const std::string& name, engine::Color face,
                          engine::Vec2 size, engine::Vec2 at = {}, engine::Vec2 anchor = kCentre);

// Makes `button` the switch of the sound or of the music; `icon` shows whether it is on.
void SoundSwitch(engine::Button& button, engine::Image& icon, QxTool::UISoundSwitch::_SwitchType type);

// Calls `handler` of `target` on every click of `button`, for as long as `target` lives.
template <class T>
void OnClick(engine::Button* button, T* target, void (T::*handler)()) {
    if (button) QxTool::SubscribeWhileAlive(button->onClick, target, handler);
}

}  // namespace uikit
