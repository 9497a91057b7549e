#pragma once

#include "platform/Backend.h"

namespace engine {

// No window and no sound: frames are stepped back to back by the caller with the fixed frame time.
class HeadlessBackend : public Backend {
  public:
    const char* name() const override { return "headless"; }
    bool PumpEvents() override;
    void Render(const Scene&) override {}
    bool SaveScreenshot(const Scene& scene, const std::string& path) override;
    // A scripted finger (a swipe of --input) presses and drags as a real one does.
    bool hasPointer() const override { return true; }

    // From now on a run stopped from outside (Ctrl-C's SIGINT, the system's SIGTERM) ends after the frame
    // under way, as a quit does, so that the profile is saved: the signal only marks the run, and PumpEvents
    // ends it. Called as the run starts, so that a signal while it loads is caught too.
    static void CatchStopSignals();
    // The signal that stopped the run, or 0.
    static int stopSignal();
};

}  // namespace engine
