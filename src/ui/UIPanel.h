#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

// Sits on a panel object: registers the panel with the panel manager before its first frame, says how the
// panel opens over the current one, and what its back operation opens.
class UIPanel : public engine::Component {
  public:
    // Toggle: opening this panel hides the current one. Additional: the current one stays visible beneath.
    enum class ShowType { Toggle = 0, Additional = 1 };
    // Template: the reference is a template from which a panel is made once. Target: a panel of the scene.
    enum class ReferType { Template = 0, Target = 1 };

    bool isFirstPanel = false;
    ShowType showType = ShowType::Toggle;
    ReferType refer = ReferType::Target;
    engine::Ref<engine::GameObject> backPanelRefer;
    std::string backPanelName;
    // Raised after every back operation, also when nothing was opened; the scene binds its listeners.
    engine::Event<> eventBack;

    void BackPanel();

  protected:
    void Start() override;
};
