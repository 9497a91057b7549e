#pragma once

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Text.h"

class ModelResLevel;

// A row of the debug level panel: a level's id, its asset and its stored stars; a tap starts the level
// whatever its lock, with a longer snake.
class GM_Level : public engine::Component {
  public:
    engine::Ref<engine::Text> txtInfo;
    ModelResLevel* model = nullptr;

    // Shows `model`; the row's object is named "GM_Level_" + the level's id, so that a script can tap it.
    void Refresh(ModelResLevel* model);
    void Refresh();
    void OnClick();
};
