#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/Backend.h"

union SDL_Event;

namespace engine {

struct PixelCanvas;
class SdlAudioDevice;
class SdlInput;
class SdlWindow;
class SceneRenderer;
class SpriteTextures;
class TextRenderer;

struct SdlConfig {
    // No window on a display: SDL's offscreen video driver and a software renderer (tests, screenshots), and
    // the dummy sound driver unless SDL_AUDIODRIVER names another.
    bool offscreen = false;
    int width = 720;
    int height = 1280;
    std::string title = "Snake Bricks";
    bool audio = true;
};

// The window backend: draws the scene with SDL2's renderer, text with SDL2_ttf, plays sound through
// SDL's own audio, reads keyboard, mouse and touch into Input, and passes the system's lifecycle notices on
// to Application. One at a time.
class SdlBackend : public Backend {
  public:
    SdlBackend();
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Opens the window, renderer, font and sound; false with `error` set when it cannot.
    bool Start(const SdlConfig& config, std::string& error);

    const char* name() const override { return "sdl"; }
    bool PumpEvents() override;
    bool WaitEvents(double seconds) override;
    void Render(const Scene& scene) override;
    bool SaveScreenshot(const Scene& scene, const std::string& path) override;
    // A window turns the mouse and touches into presses and drags; on an offscreen screen a scripted finger
    // does the same.
    bool hasPointer() const override { return true; }

    // Whether the app is in the background (or the window minimised) right now.
    bool inBackground() const { return mBackground; }
    // The sound device, or null when none opened at the start.
    SdlAudioDevice* audio() const { return mAudio.get(); }
    // The path of the font used for text.
    const std::string& fontPath() const;

  private:
    static int WatchEvent(void* self, ::SDL_Event* event);
    void OnSystemEvent(const ::SDL_Event& event);
    void SetBackground(bool background);
    void RefreshScreen();
    void Draw(const Scene& scene);
    // Seconds on SDL's clock, for the sound device's rest.
    static double Now();

    std::unique_ptr<SdlWindow> mWindow;
    std::unique_ptr<SpriteTextures> mSprites;
    std::unique_ptr<TextRenderer> mText;
    std::unique_ptr<SceneRenderer> mScene;
    std::unique_ptr<SdlInput> mInput;
    std::unique_ptr<SdlAudioDevice> mAudio;
    uint32_t mSubsystems = 0;
    bool mOwnsInstance = false;
    bool mWatching = false;
    bool mOpensUrls = false;
    bool mBackground = false;
    // The window must be drawn again at the next frame even if the scene looks the same.
    bool mRedraw = true;
    // The memory freed since the last drawn frame went back to the system.
    bool mTrimmed = false;
    // SDL's sound was started for a device that would not open; it is stopped at the first rest.
    bool mStopSound = false;
};

// The window backend, started; null with `error` set when there is no display, no usable font or another
// window backend is running.
std::unique_ptr<Backend> CreateSdlBackend(const SdlConfig& config, std::string& error);

// Tells the player `text` in a small window of the system's own, and waits for it to be closed; false when
// there is no display to show it on.
bool ShowMessageWindow(const std::string& title, const std::string& text);

// Reads a PNG file into a canvas (row 0 at the top); false with `error` set when it cannot.
bool LoadPng(const std::string& path, PixelCanvas& out, std::string& error);

}  // namespace engine
