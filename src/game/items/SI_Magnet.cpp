#include "game/items/SI_Magnet.h"

#include "game/board/Element.h"
#include "game/board/MapManager.h"
#include "game/snake/SnakeCtrl.h"
#include "platform/GameObject.h"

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
