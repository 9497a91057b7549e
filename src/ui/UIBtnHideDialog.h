#pragma once

#include "platform/GameObject.h"
#include "platform/Object.h"
#include "ui/UIButtonBase.h"

// Closes the current dialog, every dialog, or one window.
class UIBtnHideDialog : public UIButtonBase {
  public:
    enum class HideType { Current = 0, All = 1, Target = 2 };

    HideType hideType = HideType::Current;
    engine::Ref<engine::GameObject> windowRefer;

    void OnClick() override;
};
