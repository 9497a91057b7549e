#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "ui/UIButtonBase.h"

// Opens a panel: the referred one (a panel of the scene or a template), else the one named.
class UIBtnOpenPanel : public UIButtonBase {
  public:
    enum class ReferType { Template = 0, Target = 1 };

    ReferType refer = ReferType::Target;
    engine::Ref<engine::GameObject> panelRefer;
    std::string panelName;

    void OnClick() override;
};
