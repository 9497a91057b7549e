#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

class Item;
struct ElementInfo;

// Places items: in waves at random times during play, and at level start where the level puts them.
class ItemCreater : public engine::Component {
  public:
    static inline engine::Ref<ItemCreater> instance;

    std::vector<Item*> allItem;
    std::vector<Item*> curItems;
    std::vector<Item*> preCreateItems;
    float waitCteateItemTime = 0.0f;
    bool autoCreate = false;
    int currentCreateCount = 0;

    void ResetTime();
    void Reset();
    void CreateItemByMap(const ElementInfo& info);
    void CreateItem();
    void PoolItem(Item* item);
    bool extraCount() const;
    // The item object lies on the board now (spawned or placed by the level).
    bool IsOnBoard(const Item* item) const;
    // The spawner's per-frame step (waves and item lifetimes).
    void OnUpdate();

  protected:
    void Awake() override { instance = engine::Ref<ItemCreater>(this); }
    void Start() override;
};
