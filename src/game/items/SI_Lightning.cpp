/*
 * Strikes the bricks in the cells given by Around(), and does nothing while the map or the snake
 * is missing.
 */
#include "game/items/SI_Lightning.h"

#include "game/board/Brick.h"
#include "game/board/MapManager.h"
#include "game/snake/SnakeCtrl.h"

int SI_Lightning::AbilitySeconds() const {
    return SnakeCtrl::GetCurCharInfo().GetLightningTime();
}

void SI_Lightning::OnUse() {
    MapManager* map = MapManager::instance();
    if (!map || !SnakeCtrl::instance) return;
    for (Brick* b : map->GetBricks(Around()))
        b->OnLightning();
}
