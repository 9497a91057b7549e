#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Object.h"

namespace engine {
class Image;
struct Sprite;
}  // namespace engine

namespace QxTool {

// The mute button of one volume level: a press mutes the level and remembers it, the next press brings the
// remembered level back. The icon shows whether the level is on. It answers the Button on its own object.
class UISoundSwitch : public engine::Component {
  public:
    enum class _SwitchType { Music = 0, Sound = 1, All = 2 };

    _SwitchType switchType = _SwitchType::Music;
    engine::Ref<engine::Image> imgIcon;
    const engine::Sprite* sprOn = nullptr;
    const engine::Sprite* sprOff = nullptr;
    // Where the level to restore is kept while muted.
    std::string Key_Sound = "Qx_Sound_Volume";
    std::string Key_Music = "Qx_Music_Volume";
    std::string Key_Volume = "Qx_All_Volume";

    // The button's action.
    void OnSwitch();
    void Refresh();

  protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace QxTool
