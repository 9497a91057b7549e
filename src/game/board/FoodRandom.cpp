/*
 * Runs one random food through its time on the board. Init puts it on a cell, each update steps
 * its life timer, and both expiry and being eaten end in Hide, which hands it back to the board
 * and reports one food owed.
 */
#include "game/board/FoodRandom.h"

#include "game/board/MapManager.h"
#include "game/flow/FlowManager.h"
#include "game/flow/FxManager.h"
#include "game/snake/SnakeCtrl.h"
#include "game/snake/SnakeHead.h"
#include "platform/GameObject.h"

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
    // A food in the pool is inactive; if its timer ran there, it would be hidden again and one
    // replacement too many would be owed.
    if (!gameObject().activeInHierarchy()) return;
    if (life.Step(anim.get())) Hide();
}

void FoodRandom::OnCollision() {
    SnakeHead* head = SnakeCtrl::Head();
    int bonus = head ? head->MutipleValue() : 0;
    if (head) head->AddExtendBody(1);
    // The number shown is 1 plus the head's bonus: a bonus of 2 shows 3, and without a head it
    // shows 1.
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
