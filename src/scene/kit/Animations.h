#pragma once

#include "platform/Animator.h"
#include "platform/Math.h"

// Animation states shared by the scene's objects.
namespace anim {

// "Fade": the pictures under the object blink faster and faster toward the end of an element's life.
engine::AnimationClip Fade(float seconds);
// A short pop: the object grows from `from` to full size with a small overshoot.
engine::AnimationClip Pop(float seconds, float from = 0.6f);
// A floating text or effect: rises by `rise` units and fades out.
engine::AnimationClip RiseAndFade(float seconds, float rise);
// "PopupTip": a tip rises into place as it fades in, stays, then rises on by `rise` units as it fades out.
// It moves the object's first child and ends invisible.
engine::AnimationClip PopupTip(float seconds, float rise);
// A burst: grows while fading out.
engine::AnimationClip Burst(float seconds, float toScale);
// "Bricks_Shake": the object shakes around its resting place.
engine::AnimationClip Shake(float seconds, float amplitude);

// Sets the alpha of every picture and text under `go`.
void SetAlpha(engine::GameObject& go, float alpha);

}  // namespace anim
