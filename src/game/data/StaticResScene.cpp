#include "game/data/StaticResScene.h"

#include "framework/Port.h"
#include "game/data/IPlayerProgress.h"

bool ModelResScene::IsUnlock() const {
    IPlayerProgress* player = QxTool::Port<IPlayerProgress>::Get();
    return player && player->sumStarCount() >= Unlock();
}

void StaticResScene::ReadData() {
    BuildRows({"unlock"}, {{"1", "0"}, {"2", "18"}, {"3", "45"}, {"4", "75"}, {"5", "100"}});
}
