#include "items/SI_Lightning.h"

#include "board/Brick.h"
#include "board/MapManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "snake/SObj_Char.h"
#include "snake/SnakeCtrl.h"
#include "snake/SnakeHead.h"

void SI_Lightning::Init(float time) {
    // A new lightning replaces the time left; times do not add up.
    lifeTime = time + static_cast<float>(SnakeCtrl::GetCurCharInfo().GetLightningTime());
    gameObject().SetActive(true);
}

void SI_Lightning::OnUpdate() {
    if (lifeTime <= 0.0f) return;
    lifeTime -= engine::Time::deltaTime();
    // At exactly 0 the aura is already over; hiding it then keeps its picture from staying on.
    if (lifeTime <= 0.0f) Hide();
}

void SI_Lightning::OnUse() {
    MapManager* map = MapManager::instance();
    if (!map || !SnakeCtrl::instance || !SnakeCtrl::instance->head) return;
    auto cells = SnakeCtrl::instance->head->curAxisPos.GetAroundPlusPos();
    for (Brick* b : map->GetBricks(cells))
        b->OnLightning();
}

void SI_Lightning::Hide() {
    lifeTime = 0.0f;
    gameObject().SetActive(false);
}
