#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/Sprite.h"
#include "platform/sdl/SdlBackend.h"
#include "support/TestWorld.h"

namespace testing_support {

// A clean engine with the window backend on SDL's offscreen driver; the test is skipped where the backend
// cannot start. Screenshots go to a temporary folder, or to $SNAKE_SHOT_DIR to keep them for a look.
class SdlTestWorld : public TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::SdlConfig config;
        config.offscreen = true;
        config.width = 360;
        config.height = 640;
        config.audio = withAudio;
        std::string error;
        backend = engine::CreateSdlBackend(config, error);
        if (!backend) GTEST_SKIP() << "the window backend cannot start here: " << error;
        sdl = static_cast<engine::SdlBackend*>(backend.get());
    }
    void TearDown() override {
        backend.reset();
        TestWorld::TearDown();
    }

    // Saves what the screen shows and reads it back.
    engine::PixelCanvas Shot(const std::string& name) {
        const char* keep = std::getenv("SNAKE_SHOT_DIR");
        std::filesystem::path file =
            (keep && *keep ? std::filesystem::path(keep) : shots.path()) / (name + ".png");
        engine::PixelCanvas shot;
        if (!backend->SaveScreenshot(scene(), file.string())) {
            ADD_FAILURE() << "no screenshot at " << file;
            return shot;
        }
        std::string error;
        if (!engine::LoadPng(file.string(), shot, error)) ADD_FAILURE() << error;
        return shot;
    }

    bool withAudio = false;
    std::unique_ptr<engine::Backend> backend;
    engine::SdlBackend* sdl = nullptr;
    TempDir shots;
};

}  // namespace testing_support
