#pragma once

#include <functional>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"

namespace engine {

class Camera;

// Shakes the camera on its object: a shake is a number of quick swings of the camera's position and rotation,
// each to the other side of the last and weaker by `decay`, after which the camera is back where it stands
// and the shake's callback runs. Shakes running together add up. The swings draw from the effects' stream, so
// a shake never changes the game's draws.
class CameraShake : public Component {
  public:
    struct Params {
        int numberOfShakes = 2;
        // The largest offset of the first swing, per axis (world units).
        Vec3 shakeAmount{0.3f, 0.3f, 0.3f};
        // The largest turn of the first swing, per axis (degrees); the engine turns about z only.
        Vec3 rotationAmount;
        // One swing lasts distance / speed seconds.
        float distance = 2.0f;
        float speed = 80.0f;
        // Each swing is this fraction weaker than the one before (0: all alike, 1: only the first).
        float decay = 0.2f;
        // The share of the shake that the user interface follows (0: it stays still).
        float guiShakeModifier = 1.0f;
        // Follow the game's time scale (a paused or frozen game stops shaking); else real time.
        bool multiplyByTimeScale = true;
    };

    CameraShake() { Sleep(true); }

    // Starts a shake; `onFinished` runs when it is over (at once for a shake with no swing to make).
    void Shake(const Params& params, std::function<void()> onFinished = {});
    // Ends every shake now, at rest, running their callbacks.
    void StopAll();
    int shakeCount() const { return static_cast<int>(mShakes.size()); }
    bool isShaking() const { return !mShakes.empty(); }

  protected:
    void Update() override;
    void OnDisable() override { StopAll(); }

  private:
    struct Running {
        Params params;
        std::function<void()> onFinished;
        int swing = 0;
        float progress = 0.0f;  // within the current swing, 0 to 1
        float strength = 1.0f;
        Vec3 target;
        float turn = 0.0f;
        float side = 1.0f;
    };
    void NextSwing(Running& s);
    void Publish();

    std::vector<Running> mShakes;
};

}  // namespace engine
