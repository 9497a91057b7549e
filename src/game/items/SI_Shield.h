#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"

// A shield aura with show and hide; nothing in the game switches it on.
class SI_Shield : public engine::Component {
  public:
    void Init(float) { Show(); }
    void Show() { gameObject().SetActive(true); }
    void Hide() { gameObject().SetActive(false); }
};
