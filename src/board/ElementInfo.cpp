/*
 * Finds an element entry's sprite by its resType.
 */
#include "board/ElementInfo.h"

#include "board/ResManager.h"

const engine::Sprite* ElementInfo::sprite() const {
    return ResManager::GetSprite(resType);
}
