#pragma once

#include <array>

#include "game/board/AxisPos.h"
#include "platform/Component.h"

// A timed aura on the snake head (lightning, magnet): switched on by its item for a number of seconds,
// counted down by the head's frame steps, and used at every cell boundary on the twelve cells around the
// head.
class TimedAura : public engine::Component {
  public:
    float lifeTime = 0.0f;
    bool isActive() const { return lifeTime > 0.0f; }
    // A new aura replaces the time left; times do not add up.
    void Init(float time);
    void OnUpdate();
    void Hide();
    // The aura at work at a cell boundary.
    virtual void OnUse() = 0;

  protected:
    // Extra seconds the current character's ability gives this aura.
    virtual int AbilitySeconds() const = 0;
    // The cells the aura reaches: around the head's current cell.
    static std::array<AxisPos, 12> Around();
};
