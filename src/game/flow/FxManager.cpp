/*
 * Places pooled effect objects on the board and, for the text effects, writes a caption on them.
 * Each Show method names its pool and goes through SpawnAt; the result, null included, can be
 * passed straight to SetFirstChildText.
 */
#include "game/flow/FxManager.h"

#include "framework/ActivePoolManager.h"
#include "platform/Text.h"

engine::GameObject* FxManager::SpawnAt(const std::string& pool, engine::Vec3 pos) {
    QxTool::ActivePoolManager* pools = QxTool::ActivePoolManager::instance();
    // A missing pool manager gives null, as does a failed spawn, and the effect is then skipped.
    engine::GameObject* go = pools ? pools->Spawn(pool) : nullptr;
    if (go) go->position(pos);
    return go;
}

void FxManager::SetFirstChildText(engine::GameObject* go, const std::string& txt) {
    // GetChild(0) needs at least one child, so an object without children keeps no caption.
    if (!go || go->childCount() == 0) return;
    if (auto* text = go->GetChild(0)->GetComponent<engine::Text>()) text->text(txt);
}

void FxManager::ShowBrickBomb(engine::Vec3 pos) {
    SpawnAt("BrickBomb", pos);
}

void FxManager::ShowTextEnerge(engine::Vec3 pos, const std::string& txt) {
    SetFirstChildText(SpawnAt("Text_emerge", pos), txt);
}

void FxManager::ShowLightningAttack(engine::Vec3 pos) {
    SpawnAt("LightningAttack", pos);
}

void FxManager::ShowCoinCollect(engine::Vec3 pos, const std::string& txt) {
    SetFirstChildText(SpawnAt("CoinCollect", pos), txt);
}

void FxManager::ShowCollectFood(engine::Vec3 pos, int count) {
    ShowTextEnerge(pos, "+" + std::to_string(count));
    SpawnAt("collectFood", pos);
}
