#pragma once

#include "platform/Math.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
namespace QxTool {
class QxPlayTween;
}

// Ready-made motions for panels, stars, tips and buttons, built from the tween components. Each helper adds
// its tweens to the object and returns the play-tween that plays them; the motions run on the framework
// clock, so they also move on the pause panel and while an advert has frozen play.
//
//   motion::SlideIn(*panel, {0, -400, 0});  // every show slides the panel up into place
//   motion::ScaleIn(*dialog);               // every show grows the dialog in with a little overshoot
//   motion::Pop(*star, 0.4f, 0.3f * i);     // each star pops in when shown, one after the other
//   motion::RiseAndFade(*tip, 120, 1.6f);   // every show: the tip rises, stays readable, fades, switches off
//   motion::PressReaction(*button);         // the button gives under the finger and springs back
//   motion::FadeOut(*flash, 0.3f);          // every show: the flash fades away
//   motion::Hide(play);                     // plays a panel's show backwards and switches it off at the end
//
// Show motions play by themselves each time the object is switched on; call play->Play(true) to play one
// again while the object stays on. Each helper uses its own tween group (below), so several helpers can sit
// on one object, and the tweens do not get in the way of QxTweener::Begin, which uses group 0.
namespace motion {

inline constexpr int kSlideGroup = 71;
inline constexpr int kScaleGroup = 72;
inline constexpr int kPopGroup = 73;
inline constexpr int kRiseGroup = 74;
inline constexpr int kPressGroup = 75;
inline constexpr int kFadeGroup = 76;

// Slides the object in from `offset` (in its parent's units, relative to where it stands) over `seconds`,
// easing out with a small overshoot. Where it stands is taken from its layout at every show.
QxTool::QxPlayTween* SlideIn(engine::GameObject& go, engine::Vec3 offset, float seconds = 0.35f,
                             float delay = 0.0f);
// Grows the object from `from` times its size to its size over `seconds`, with a small overshoot.
QxTool::QxPlayTween* ScaleIn(engine::GameObject& go, float from = 0.7f, float seconds = 0.3f,
                             float delay = 0.0f);
// A pop for stars and rewards: from nothing past full size and back, after `delay` seconds.
QxTool::QxPlayTween* Pop(engine::GameObject& go, float seconds = 0.4f, float delay = 0.0f);
// A tip: rises by `rise` units over `seconds`, fading out over the last third, then switches itself off.
QxTool::QxPlayTween* RiseAndFade(engine::GameObject& go, float rise, float seconds);
// Fades the object out over `seconds` after `delay`, each time it is switched on (bursts, flashes). On the
// game's time when `onGameTime`, so it freezes with the game.
QxTool::QxPlayTween* FadeOut(engine::GameObject& go, float seconds, float delay = 0.0f,
                             bool onGameTime = false);
// The button shrinks to `pressedScale` while held and springs back.
void PressReaction(engine::Button& button, float pressedScale = 0.9f);
// Plays a show motion (SlideIn, ScaleIn, Pop) backwards and switches the object off when it has gone; the
// next show plays it forward again.
void Hide(QxTool::QxPlayTween* play);

}  // namespace motion
