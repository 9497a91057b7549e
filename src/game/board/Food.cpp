#include "game/board/Food.h"

#include "game/board/MapManager.h"
#include "game/flow/FxManager.h"
#include "platform/GameObject.h"

void Food::Init(const ElementInfo& value) {
    Element::Init(value);
    num = value.parm;
}

void Food::OnCollision() {
    engine::Vec3 at = centerPos();
    gameObject().SetActive(false);
    gameObject().name("Pool_" + gameObject().name());
    if (FxManager* fx = FxManager::TryInstance()) fx->ShowCollectFood(at, num);
    // Back to the food pool like every other element, so that replaying levels does not make new ones.
    if (MapManager* map = MapManager::instance()) map->AddFoodToPool(this);
}
