#pragma once

#include <string>

namespace engine {

class Scene;

// What the frame loop needs from a backend: system events in, pictures out.
class Backend {
  public:
    virtual ~Backend() = default;
    virtual const char* name() const = 0;
    // Reads the system's events into Input; false when the player closed the game.
    virtual bool PumpEvents() = 0;
    // Draws the scene (nothing for headless).
    virtual void Render(const Scene& scene) = 0;
    // Saves what the screen shows as PNG; false (with an error line) when it cannot.
    virtual bool SaveScreenshot(const Scene& scene, const std::string& path) = 0;
    // Waits until a system event is pending (left for PumpEvents) or `seconds` have passed (no limit when
    // negative), so that a game at rest sleeps. False when this backend cannot wait for events: the frame
    // loop then keeps its pace.
    virtual bool WaitEvents(double seconds) {
        (void)seconds;
        return false;
    }
    // True when the backend turns a mouse or touches into pointer presses on buttons.
    virtual bool hasPointer() const { return false; }
};

}  // namespace engine
