/*
 * Places a coin, ages it on the flow's update event and pays it out when the head takes it.
 * Whether collected or timed out, it ends in the map's pool, but only a collected coin adds to the
 * run's coins.
 */
#include "game/board/Coin.h"

#include "game/board/MapManager.h"
#include "game/flow/FlowManager.h"
#include "game/flow/FxManager.h"
#include "game/flow/GamePlayManager.h"
#include "platform/GameObject.h"

void Coin::Init(const std::string& keyPos, int n) {
    num = n;
    // A key that cannot be parsed puts the coin on cell (0, 0).
    pos = AxisPos(keyPos);
    gameObject().localPosition(pos.GetPos());
}

void Coin::Start() {
    if (!anim)
        anim = engine::Ref<engine::Animator>(gameObject().GetComponentInChildren<engine::Animator>(true));
    FlowManager::Subscribe(&FlowManager::eventOnUpdate, this, &Coin::OnUpdate);
}

void Coin::OnUpdate() {
    // A coin waiting inactive under a brick must not use up its life.
    if (!gameObject().activeInHierarchy()) return;
    if (life.Step(anim.get())) Hide();
}

void Coin::OnCollision() {
    engine::Vec3 at = centerPos();
    gameObject().SetActive(false);
    if (FxManager* fx = FxManager::TryInstance()) fx->ShowCoinCollect(at, "+" + std::to_string(num));
    GamePlayManager::AddCoin(num);
    if (MapManager* map = MapManager::instance()) map->AddCoinToPool(this);
}

void Coin::Hide() {
    gameObject().name("Pool_" + gameObject().name());
    if (MapManager* map = MapManager::instance()) map->AddCoinToPool(this);
}
