/*
 * Draws a random lifetime, counts it down by frame time and starts "Fade" once: a 10-second life
 * with fadeTime 4 fades after about 6 seconds, a 3-second one at once.
 */
#include "game/board/TimedLife.h"

#include "game/data/GlobalParms.h"
#include "platform/Random.h"
#include "platform/Time.h"

void TimedLife::Begin(const std::string& minParm, const std::string& maxParm) {
    timeparm = engine::Random::Range(GlobalParms::GetFloat(minParm), GlobalParms::GetFloat(maxParm));
    fadeTime = GlobalParms::GetFloat("fadeTime");
    isFade = false;
}

bool TimedLife::Step(engine::Animator* anim) {
    timeparm -= engine::Time::deltaTime();
    if (!isFade && timeparm < fadeTime) {
        isFade = true;
        if (anim) anim->Play("Fade", 0.0f);
    }
    return timeparm < 0.0f;
}
