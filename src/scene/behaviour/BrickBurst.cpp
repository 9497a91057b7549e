#include "scene/behaviour/BrickBurst.h"

#include <cmath>
#include <vector>

#include "game/board/Brick.h"
#include "game/board/MapManager.h"
#include "game/flow/CameraCtrl.h"
#include "game/flow/Ef_Bomb.h"
#include "platform/CameraShake.h"
#include "platform/GameObject.h"
#include "platform/Rigidbody.h"

namespace {
// The brick that has just broken here: it went back to the board's pool a moment ago, where it was.
const Brick* BrokenBrickAt(engine::Vec3 at) {
    MapManager* map = MapManager::instance();
    if (!map) return nullptr;
    for (auto it = map->poolBricks.rbegin(); it != map->poolBricks.rend(); ++it) {
        const Brick* b = *it;
        if (!b) continue;
        const engine::Vec3 c = b->centerPos();
        if (std::fabs(c.x - at.x) < 1.0f && std::fabs(c.y - at.y) < 1.0f) return b;
    }
    return nullptr;
}

engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return engine::Color::Lerp(a, b, t);
}
}  // namespace

void BrickBurst::LateUpdate() {
    if (!mPending) return;
    mPending = false;
    if (Ef_Bomb* bomb = pieces.get()) {
        const Brick* brick = BrokenBrickAt(gameObject().position());
        const engine::Color c = brick ? brick->color : engine::Color(0.95f, 0.6f, 0.3f);
        const std::vector<engine::Color> colours = {c, Mix(c, engine::Color::White(), 0.35f),
                                                    Mix(c, engine::Color::Black(), 0.25f)};
        bomb->StartDeadEffect(colours, pieceTime, power);
        // The chips tumble the way they are thrown.
        for (const auto& rb : bomb->rbs)
            if (rb) rb->angularVelocity = -0.8f * rb->velocity.x;
    }
    // One shake at a time: a blast that breaks a row of bricks shakes the board once.
    engine::CameraShake* shake = CameraCtrl::shaker();
    if (shake && !shake->isShaking()) CameraCtrl::Shake(shakeName);
}
