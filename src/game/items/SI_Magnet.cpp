#include "items/SI_Magnet.h"

#include "board/Element.h"
#include "board/MapManager.h"
#include "platform/GameObject.h"
#include "snake/SnakeCtrl.h"

int SI_Magnet::AbilitySeconds() const {
    return SnakeCtrl::GetCurCharInfo().GetMagnetTime();
}

void SI_Magnet::OnUse() {
    MapManager* map = MapManager::instance();
    if (!map || !SnakeCtrl::instance) return;
    for (Element* e : map->GetItemAndFood(Around())) {
        // A collect-all pulled in earlier in this step has already taken the rest; taking one twice would pay
        // twice.
        if (!e->gameObject().activeSelf()) continue;
        e->OnPlayerCollion();
    }
}
