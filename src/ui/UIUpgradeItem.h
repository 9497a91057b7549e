#pragma once

#include <vector>

#include "platform/Button.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Text.h"

class ModelResItem;

// One row of the upgrade panel: an item's icon, name and description at its level, five level pips, and the
// price of the next level or the full-level mark.
class UIUpgradeItem : public engine::Component {
  public:
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<engine::Text> txtName;
    engine::Ref<engine::Text> txtDesc;
    std::vector<engine::Ref<engine::Image>> imgsLevel;
    engine::Ref<engine::Text> txtPrice;
    engine::Ref<engine::GameObject> goFullLevel;
    engine::Ref<engine::GameObject> goNorLevel;
    // The row's upgrade button, named "BtnUpgrade_" + the item's id so that a script can tap it.
    engine::Ref<engine::Button> btnUpgrade;
    const ModelResItem* model = nullptr;

    // Shows `model`; the row's object is named "Item_" + the item's id.
    void Refresh(const ModelResItem* model);
    // Name and description in the current language, at the current level.
    void RefreshText();
    // The upgrade button's tap.
    void OnClick();
};
