/*
 * Looks the picture up by kind alone; cell and `parm` play no part.
 */
#include "game/board/ElementInfo.h"

#include "game/board/ResManager.h"

const engine::Sprite* ElementInfo::sprite() const {
    return ResManager::GetSprite(resType);
}
