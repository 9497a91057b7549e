#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

class Brick;

// Makes a brick's number grow over time while the level plays. A brick returned to the pool loses it.
class BrickProperty : public engine::Component {
  public:
    enum class PType { None = 0, SelfIncrease = 1 };

    PType pType = PType::None;
    int intValue = 1;
    float time = 1.0f;
    engine::Ref<Brick> brick;
    float timeParm = 0.0f;

    void Init(PType pt, int v, float t);
    // One per-frame step of the level.
    void OnUpdate();

  protected:
    void Start() override;
    void OnDisable() override { pType = PType::None; }
};

const char* ToString(BrickProperty::PType type);
