#pragma once

#include "platform/Component.h"
#include "platform/Object.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

// The language switch: a tap swaps English and Chinese; its icon shows the current language. It answers the
// Button on its own object.
class UIBtnLanguage : public engine::Component {
  public:
    const engine::Sprite* sprCn = nullptr;
    const engine::Sprite* sprEn = nullptr;
    engine::Ref<engine::Image> imgIcon;

    void Refresh();
    void OnClick();

  protected:
    void Awake() override;
    void Start() override;
};
