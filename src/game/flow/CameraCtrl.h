#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace engine {
class CameraShake;
}

// The camera's shake presets: the scene gives the camera a list of named presets, registered before the first
// frame; scene content shakes the camera by preset name. The presets live in a table shared by the whole
// game.
class CameraCtrl : public engine::Component {
  public:
    struct ShakeParams {
        std::string name = "shackName";
        int numberOfShakes = 2;
        engine::Vec3 shakeAmount{0.3f, 0.3f, 0.3f};
        engine::Vec3 rotationAmount;
        float distance = 2.0f;
        float speed = 80.0f;
        float decay = 0.2f;
        float guiShakeModifier = 1.0f;
        bool multiplyByTimeScale = true;
    };

    std::vector<ShakeParams> shakes;

    static std::map<std::string, ShakeParams>& dictShakes();
    // Registers a preset under its name; a name already there keeps its first preset, with a warning.
    static void AddShake(const ShakeParams& pars);
    // The preset, or null with a warning.
    static const ShakeParams* GetShake(const std::string& name);
    // Shakes the camera with the named preset; `callback` runs when the shake is over. An unknown name only
    // warns.
    static void Shake(const std::string& shakeName, std::function<void()> callback = {});
    // Forgets every preset.
    static void Destroy();
    // The camera-shake component the presets drive: the one beside the first camera control, or any in the
    // scene.
    static engine::CameraShake* shaker();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};
