#include "data/ElementInfo.h"

#include "data/ResManager.h"

const engine::Sprite* ElementInfo::sprite() const {
    return ResManager::GetSprite(resType);
}
