#pragma once

#include "platform/Backend.h"

namespace engine {

// No window and no sound: frames are stepped back to back by the caller with the fixed frame time.
class HeadlessBackend : public Backend {
  public:
    const char* name() const override { return "headless"; }
    bool PumpEvents() override { return true; }
    void Render(const Scene&) override {}
    bool SaveScreenshot(const Scene& scene, const std::string& path) override;
    // A scripted finger (a swipe of --input) presses and drags as a real one does.
    bool hasPointer() const override { return true; }
};

}  // namespace engine
