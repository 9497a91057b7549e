#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

// Shows or hides a group of on-screen direction buttons as the stored option says.
class UIGameCtrlObject : public engine::Component {
  public:
    engine::Ref<engine::GameObject> go;

    void OnSwitch(bool value);

  protected:
    void Start() override;
};
