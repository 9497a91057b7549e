/*
 * Closes a fixed share of the sideways gap per frame: with time at 0.5 a gap of 8 becomes 4, then
 * 2; without a target it stays put.
 */
#include "game/flow/FollowX.h"

#include "platform/GameObject.h"

void FollowX::Update() {
    const engine::GameObject* t = target.get();
    if (!t) return;
    engine::Vec3 p = gameObject().localPosition();
    p.x = engine::Lerp(p.x, t->localPosition().x, time);
    gameObject().localPosition(p);
}
