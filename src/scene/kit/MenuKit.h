#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "scene/kit/UiKit.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine
class UIPanel;

// Builders shared by the menu screens (the start screen, the characters, the upgrades), on the panels' kit.
namespace menukit {

// The height of a menu screen's top bar, in canvas units.
inline constexpr float kTopBar = 120.0f;
// A deep shade of a face colour: the outline of white text on that face.
inline engine::Color Deep(engine::Color face) {
    return {face.r * 0.55f, face.g * 0.55f, face.b * 0.55f, 1.0f};
}
// White text outlined in the deep shade of the face it stands on.
void OnFace(engine::Text& text, engine::Color face);

// Gives a label its words in both languages (titles and captions that the game's text table does not hold):
// it shows the one of the current language at once and follows every switch.
void InBothLanguages(engine::Text& label, const std::string& en, const std::string& cn);
// The player's coins or total stars in a white pill with the coin or star icon; they follow the profile.
engine::Text* CoinPill(engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                       engine::Vec2 anchor = uikit::kCentre);
engine::Text* StarPill(engine::GameObject& parent, const std::string& name, engine::Vec2 at,
                       engine::Vec2 anchor = uikit::kCentre);
// A screen's top bar: a back button named `backName` that runs the panel's back operation, the screen's
// title in both languages and the coin pill.
engine::GameObject* TopBar(engine::GameObject& content, UIPanel& panel, const std::string& backName,
                           const std::string& en, const std::string& cn);
// A red notification dot at `at` of `parent`, hidden until its animator plays "UI_RedPointTip".
engine::Animator* RedDot(engine::GameObject& parent, engine::Vec2 at, engine::Vec2 anchor = uikit::kCentre);
// Each time `go` is switched on it rises into place.
void RiseOnShow(engine::GameObject& go, float from = 60.0f, float seconds = 0.28f);

// The menus' sky over the whole panel, its clouds drifting slowly by; it takes the taps that reach it, so
// that nothing beneath the screen is pressed.
engine::Image* CloudyBackground(engine::GameObject& panel);
// The button of a switch that shows its state with an icon (sound, music, language): round, in the option
// colour, with the icon image returned.
engine::Image* IconButton(engine::GameObject& parent, const std::string& name, engine::Vec2 at, float size,
                          engine::Button*& button, engine::Vec2 anchor = uikit::kCentre);

}  // namespace menukit
