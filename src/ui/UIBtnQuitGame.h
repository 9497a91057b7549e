#pragma once

#include "platform/Application.h"
#include "ui/UIButtonBase.h"

// Quits the game at once, without asking (the question is the dialog that holds this button).
class UIBtnQuitGame : public UIButtonBase {
  public:
    void OnClick() override { engine::Application::Quit(); }
};
