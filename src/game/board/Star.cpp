/*
 * Places a star on its cell; on collision it reports the star to the flow, hands it to the board's
 * pool and hides it, even without either manager.
 */
#include "game/board/Star.h"

#include "game/board/MapManager.h"
#include "game/flow/FlowManager.h"
#include "platform/GameObject.h"

void Star::Init(AxisPos pos) {
    curAxisPos = pos;
    gameObject().localPosition(pos.GetPos());
    gameObject().name("Star" + pos.GetKey());
    gameObject().SetActive(true);
}

void Star::OnCollision() {
    if (FlowManager* flow = FlowManager::instance()) flow->AddStar();
    if (MapManager* map = MapManager::instance()) map->AddOtherToPool(this);
    gameObject().SetActive(false);
}
