#include "items/SI_Magnet.h"

#include "board/Element.h"
#include "board/MapManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "snake/SObj_Char.h"
#include "snake/SnakeCtrl.h"
#include "snake/SnakeHead.h"

void SI_Magnet::Init(float time) {
    // A new magnet replaces the time left; times do not add up.
    lifeTime = time + static_cast<float>(SnakeCtrl::GetCurCharInfo().GetMagnetTime());
    gameObject().SetActive(true);
}

void SI_Magnet::OnUpdate() {
    if (lifeTime <= 0.0f) return;
    lifeTime -= engine::Time::deltaTime();
    // At exactly 0 the aura is already over; hiding it then keeps its picture from staying on.
    if (lifeTime <= 0.0f) Hide();
}

void SI_Magnet::OnUse() {
    MapManager* map = MapManager::instance();
    if (!map || !SnakeCtrl::instance || !SnakeCtrl::instance->head) return;
    auto cells = SnakeCtrl::instance->head->curAxisPos.GetAroundPlusPos();
    for (Element* e : map->GetItemAndFood(cells)) {
        // A collect-all pulled in earlier in this step has already taken the rest; taking one twice would pay
        // twice.
        if (!e->gameObject().activeSelf()) continue;
        e->OnPlayerCollion();
    }
}

void SI_Magnet::Hide() {
    lifeTime = 0.0f;
    gameObject().SetActive(false);
}
