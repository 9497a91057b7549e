#pragma once

#include "platform/Component.h"

// A timed aura on the head: at every cell boundary it pulls in the collectibles around the head.
class SI_Magnet : public engine::Component {
  public:
    float lifeTime = 0.0f;
    bool isActive() const { return lifeTime > 0.0f; }
    void Init(float time);
    void OnUpdate();
    void OnUse();
    void Hide();
};
