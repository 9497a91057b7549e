/*
 * Compares the player's total stars with a level group's threshold: 18 stars open group 2.
 */
#include "game/data/StaticResScene.h"

#include "game/player/PlayerData.h"

bool ModelResScene::IsUnlock() const {
    return PlayerData::instance()->sumStarCount() >= Unlock();
}

void StaticResScene::ReadData() {
    BuildRows({"unlock"}, {{"1", "0"}, {"2", "18"}, {"3", "45"}, {"4", "75"}, {"5", "100"}});
}
