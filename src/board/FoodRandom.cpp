/*
 * A food that extends the snake by one when eaten and goes away by itself when its life runs out.
 * Both ways end in Hide, which hands it to MapManager's pool.
 */
#include "board/FoodRandom.h"

#include "board/MapManager.h"
#include "flow/FlowManager.h"
#include "flow/FxManager.h"
#include "platform/GameObject.h"
#include "snake/SnakeCtrl.h"
#include "snake/SnakeHead.h"

void FoodRandom::Init(AxisPos pos) {
    curAxisPos = pos;
    gameObject().localPosition(pos.GetPos());
    gameObject().SetActive(true);
    gameObject().name("G_" + pos.GetKey());
}

void FoodRandom::Start() {
    if (!anim)
        anim = engine::Ref<engine::Animator>(gameObject().GetComponentInChildren<engine::Animator>(true));
    FlowManager::Subscribe(&FlowManager::eventOnUpdate, this, &FoodRandom::OnUpdate);
}

void FoodRandom::OnUpdate() {
    // A food that is switched off must not use up its life.
    if (!gameObject().activeInHierarchy()) return;
    if (life.Step(anim.get())) Hide();
}

void FoodRandom::OnCollision() {
    SnakeHead* head = SnakeCtrl::instance ? SnakeCtrl::instance->head.get() : nullptr;
    // Without a head the bonus is 0; a bonus of 2 shows 3.
    int bonus = head ? head->MutipleValue() : 0;
    if (head) head->AddExtendBody(1);
    if (FxManager* fx = FxManager::TryInstance()) fx->ShowCollectFood(centerPos(), 1 + bonus);
    Hide();
}

void FoodRandom::Hide() {
    gameObject().name("Pool_" + gameObject().name());
    if (MapManager* map = MapManager::instance()) {
        map->AddRandomFoodToPool(this);
        map->AddRandomFoodCount();
    }
}
