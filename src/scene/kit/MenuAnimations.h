#pragma once

#include "platform/Animator.h"
#include "platform/Math.h"

// Animation states of the menus' objects.
namespace menuanim {

// Idle life: a gentle bob of `amplitude` units about its place `rest`, once per `period` seconds, looping.
engine::AnimationClip Bob(engine::Vec2 rest, float amplitude, float period);
// A looping beat between full size and `scale` times it.
engine::AnimationClip Pulse(float scale, float period);
// A looping rock of `degrees` each way, once per `period` seconds.
engine::AnimationClip Wobble(float degrees, float period);
// A looping shake: three quick rocks of `degrees`, then a rest, once per `period` seconds.
engine::AnimationClip Shake(float degrees, float period);
// A slow looping turn, once per `period` seconds (a shine behind a reward).
engine::AnimationClip Spin(float period);
// A notification dot: "UI_RedPointTip" shows it beating, "UI_RedPointIdle" hides it.
engine::AnimationClip DotTip();
engine::AnimationClip DotIdle();
// The character in use: its ring behind shows and it breathes; the ring goes when the state is left.
engine::AnimationClip InUse();

}  // namespace menuanim
