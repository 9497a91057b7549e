#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"

class UIUpgradeItem;

// The upgrade panel: one row per item of the item table that can be upgraded (the first item always), made
// once when the panel first starts; names and descriptions follow the language each time it shows.
class UIUpgradePanel : public engine::Component {
  public:
    engine::Ref<UIUpgradeItem> item01;
    std::vector<engine::Ref<UIUpgradeItem>> items;

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    bool mBuilt = false;
};
