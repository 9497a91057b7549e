#pragma once

#include <string>

#include "platform/Animator.h"
#include "platform/Object.h"

// The limited life of random food and coins: drawn when the element is activated, counted down on the game's
// per-frame event (so it stops in pause), fading near its end.
struct TimedLife {
    float fadeTime = 4.0f;
    bool isFade = false;
    float timeparm = 0.0f;

    // A new life between the two named float parameters; the fade starts at "fadeTime" seconds left.
    void Begin(const std::string& minParm, const std::string& maxParm);
    // One frame; true when the life is over.
    bool Step(engine::Animator* anim);
};
