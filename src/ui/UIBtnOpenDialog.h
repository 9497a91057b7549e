#pragma once

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "ui/UIButtonBase.h"

// Opens a dialog window: one of the scene, or the window made from a template.
class UIBtnOpenDialog : public UIButtonBase {
  public:
    enum class OpenType { Template = 0, TargetWindow = 1 };

    OpenType openType = OpenType::Template;
    engine::Ref<engine::GameObject> windowRefer;

    void OnClick() override;
};
