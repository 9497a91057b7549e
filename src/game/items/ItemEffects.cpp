/*
 * Turns an item's strength into calls on the crosshairs, the bricks, the board's elements and the
 * coin counter. Each effect checks for its manager first, and the first two add the current
 * character's bonus.
 */
#include "game/items/ItemEffects.h"

#include <vector>

#include "framework/QxFindObj.h"
#include "game/board/Brick.h"
#include "game/board/Element.h"
#include "game/board/MapManager.h"
#include "game/flow/GamePlayManager.h"
#include "game/items/CrossHair.h"
#include "game/snake/SnakeCtrl.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"

namespace ItemEffects {

void CrossHairs(engine::Vec3 from, int value) {
    // A value of 3 with a bonus of 2 asks for 5 crosshairs; fewer fly when fewer bricks stand.
    if (CrossHair* aim = CrossHair::instance())
        aim->Init(from, value + SnakeCtrl::GetCurCharInfo().GetCrossHairCount());
}

void GlobalCrash(int value) {
    if (MapManager* map = MapManager::instance()) {
        const int harm = value + SnakeCtrl::GetCurCharInfo().GetCleaningEffect();
        for (Brick* b : map->GetAllBricks())
            b->OnGlobalCrash(harm);
    }
    if (engine::GameObject* bricks = QxFindObj::GetObj("Bricks"))
        if (auto* a = bricks->GetComponent<engine::Animator>()) a->Play("Bricks_Shake", 0.0f);
}

void CollectAll(int value) {
    if (MapManager* map = MapManager::instance()) {
        for (Element* e : map->GetAllItemAndFood()) {
            // Whatever has left the board meanwhile is not collected again (it would pay twice).
            if (!e->gameObject().activeSelf()) continue;
            // A collected item applies its own effect here, which may remove elements still ahead
            // in this loop.
            e->OnCollision();
        }
    }
    if (value > 0) GamePlayManager::AddCoin(value);
}

}  // namespace ItemEffects
