#include "game/items/ItemCreater.h"

#include <algorithm>

#include "game/board/ElementInfo.h"
#include "game/board/MapManager.h"
#include "game/data/GlobalParms.h"
#include "game/flow/FlowManager.h"
#include "game/items/CrossHair.h"
#include "game/items/Item.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"

void ItemCreater::Start() {
    ResetTime();
    FlowManager::Subscribe(&FlowManager::eventOnUpdate, this, &ItemCreater::OnUpdate);
}

void ItemCreater::ResetTime() {
    waitCteateItemTime = engine::Random::Range(GlobalParms::GetFloat("itemCreateMinTime"),
                                               GlobalParms::GetFloat("itemCreateMaxTime"));
}

void ItemCreater::Reset() {
    for (Item* item : std::vector<Item*>(curItems))
        item->Pool();
    currentCreateCount = 0;
    ResetTime();
    // Crosshairs of the old board must not land on bricks of the new one.
    if (CrossHair* aim = CrossHair::TryInstance()) aim->Reset();
}

bool ItemCreater::extraCount() const {
    return currentCreateCount >= GlobalParms::GetInt("extraItemCount");
}

void ItemCreater::OnUpdate() {
    if (!autoCreate) return;
    if (!curItems.empty()) {
        for (size_t i = 0; i < curItems.size(); ++i)
            curItems[i]->UpdateEvent();
        return;
    }
    waitCteateItemTime -= engine::Time::deltaTime();
    if (waitCteateItemTime >= 0.0f) return;
    int count = GlobalParms::GetInt("ItemCount") + (extraCount() ? 1 : 0);
    MapManager* map = MapManager::instance();
    if (map && map->HasBrick())
        for (int i = 0; i < count; ++i)
            CreateItem();
    currentCreateCount += 1;
}

bool ItemCreater::IsOnBoard(const Item* item) const {
    return std::find(curItems.begin(), curItems.end(), item) != curItems.end();
}

void ItemCreater::CreateItem() {
    MapManager* map = MapManager::instance();
    if (!map || !map->HasEmptyPos()) return;
    // None of the last four spawned objects is chosen again, nor one that is on the board now (a wave of more
    // than four items would otherwise move an item that is still lying somewhere).
    std::vector<Item*> candidates;
    for (Item* item : allItem)
        if (std::find(preCreateItems.begin(), preCreateItems.end(), item) == preCreateItems.end() &&
            !IsOnBoard(item))
            candidates.push_back(item);
    if (candidates.empty()) return;
    AxisPos cell = map->GetAnEmptyPos();
    Item* item =
        candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    item->Init(cell);
    map->DrawElement(item);
    preCreateItems.push_back(item);
    while (preCreateItems.size() > 4)
        preCreateItems.erase(preCreateItems.begin());
    curItems.push_back(item);
}

void ItemCreater::CreateItemByMap(const ElementInfo& info) {
    bool known = false;
    for (Item* item : allItem) {
        if (static_cast<int>(item->iTp) != info.parm) continue;
        known = true;
        // One object cannot lie on two cells: a second item of the same type takes the next object of that
        // type, if the scene has one.
        if (IsOnBoard(item)) continue;
        item->Init(info);
        MapManager* map = MapManager::instance();
        if (map) map->DrawElement(item);
        curItems.push_back(item);
        // An item placed under a brick stays hidden until the brick breaks, like a coin in a brick.
        if (map && map->GetBrick(item->GetAxisPos())) item->gameObject().SetActive(false);
        return;
    }
    if (known)
        engine::Log::Warning("every item object of type " + std::to_string(info.parm) +
                             " is on the board already; the level's item at " + info.pos.GetKey() +
                             " is skipped");
    else
        engine::Log::Error("element itp is not found " + std::to_string(info.parm));
}

void ItemCreater::PoolItem(Item* item) {
    if (MapManager* map = MapManager::instance()) map->AddOtherToPool(item);
    auto it = std::find(curItems.begin(), curItems.end(), item);
    if (it != curItems.end()) curItems.erase(it);
    if (curItems.empty()) ResetTime();
}
