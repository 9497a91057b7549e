#pragma once

#include <string>

#include "ui/UIButtonBase.h"

// Shows the text of a language key as a tip.
class UIBtnShowTip : public UIButtonBase {
  public:
    std::string langTitle = "tempId";

    void OnClick() override;
};
