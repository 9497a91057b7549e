#pragma once

#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Sprite.h"

// The toggle of the on-screen direction buttons: a tap flips the stored option; the picture shows it.
class UIGameCtrlSwitch : public engine::Component {
  public:
    engine::Ref<engine::Image> image;
    const engine::Sprite* sprOn = nullptr;
    const engine::Sprite* sprOff = nullptr;

    void OnSwitch();

  protected:
    void OnEnable() override;

  private:
    void Refresh(bool on);
};
