#pragma once

#include <string>

#include "platform/Button.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

// Builders for the panels' content, laid out for a portrait screen of 720 x 1280 canvas units. Every piece
// is anchored at a point of its parent's rectangle (`anchor`, 0 to 1 on each side) with its centre `at`
// units from there.
namespace uikit {

inline constexpr engine::Vec2 kCentre{0.5f, 0.5f};
inline constexpr engine::Vec2 kTop{0.5f, 1.0f};
inline constexpr engine::Vec2 kBottom{0.5f, 0.0f};
inline constexpr engine::Vec2 kTopLeft{0.0f, 1.0f};
inline constexpr engine::Vec2 kTopRight{1.0f, 1.0f};

// The palette of the panels.
inline const engine::Color kGo{0.33f, 0.78f, 0.36f};
inline const engine::Color kRetry{1.0f, 0.62f, 0.22f};
inline const engine::Color kHome{0.33f, 0.6f, 0.96f};
inline const engine::Color kVideo{0.72f, 0.45f, 0.96f};
inline const engine::Color kGold{1.0f, 0.76f, 0.2f};
inline const engine::Color kLost{0.9f, 0.38f, 0.4f};
inline const engine::Color kInk{0.22f, 0.25f, 0.36f};
inline const engine::Color kOption{0.55f, 0.62f, 0.78f};

engine::GameObject* Box(engine::GameObject& parent, const std::string& name, engine::Vec2 size,
                        engine::Vec2 at = {}, engine::Vec2 anchor = kCentre);
// A child that fills its parent.
engine::GameObject* Stretched(engine::GameObject& parent, const std::string& name);
engine::Image* Image(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                     engine::Vec2 size, engine::Vec2 at = {}, engine::Color color = engine::Color::White(),
                     engine::Vec2 anchor = kCentre);
// A text that shrinks to fit its box.
engine::Text* Text(engine::GameObject& parent, const std::string& name, engine::Vec2 size, int fontSize,
                   engine::Color color, engine::Vec2 at = {}, engine::Vec2 anchor = kCentre);
// The dark veil under a panel's card: it takes every tap, so nothing beneath it can be pressed.
engine::Image* Veil(engine::GameObject& parent, const std::string& name, float alpha = 0.6f);
// A round button in `face` colour with a white symbol; it clicks (sound) and darkens while pressed.
engine::Button* RoundButton(engine::GameObject& parent, const std::string& name, const std::string& icon,
                            engine::Color face, float size, engine::Vec2 at = {},
                            engine::Vec2 anchor = kCentre);
// A wide button in `face` colour.
engine::Button* BarButton(engine::GameObject& parent, const std::string& name, engine::Color face,
                          engine::Vec2 size, engine::Vec2 at = {}, engine::Vec2 anchor = kCentre);

// Calls `handler` of `target` on every raise of `event`, for as long as `target` lives.
template <class T>
void Bind(engine::Event<>& event, T* target, void (T::*handler)()) {
    if (!target) return;
    engine::Ref<T> self(target);
    event += [self, handler] {
        if (T* t = self.get()) (t->*handler)();
    };
}

// The same for the clicks of a button.
template <class T>
void OnClick(engine::Button* button, T* target, void (T::*handler)()) {
    if (button) Bind(button->onClick, target, handler);
}

}  // namespace uikit
