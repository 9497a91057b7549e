#pragma once

#include <vector>

#include "game/board/AxisPos.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

// Shows the turns the player has queued: one marker per queued turn on the cell where it will take effect.
class SnakePath : public engine::Component {
  public:
    static inline engine::Ref<SnakePath> self;

    engine::Ref<engine::GameObject> path;
    std::vector<engine::GameObject*> pool;
    std::vector<engine::GameObject*> curr;

    static void Add(AxisPos pos);
    static void Remove();
    static void Clear();
    engine::GameObject* GetItem();

  protected:
    void Awake() override { self = engine::Ref<SnakePath>(this); }
    void Start() override;
};
