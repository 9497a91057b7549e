#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

// Hides the given objects each time this object is switched on: pieces of a panel that its show brings in
// later start hidden on every showing.
class HideOnEnable : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> targets;

  protected:
    void OnEnable() override {
        for (auto& t : targets)
            if (t) t->SetActive(false);
    }
};
