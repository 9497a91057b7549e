#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Backend.h"

namespace engine {

class FrameLoop;
class WebAudioDevice;
class WebRenderer;

// The browser backend: draws the scene on the page's canvas, plays sound through the browser's audio, reads
// touches, the mouse and the keyboard into Input (the back gesture and Escape as the back key), and passes
// the page being hidden or shown on to Application. One at a time, made by Start.
class WebBackend : public Backend {
  public:
    // Hooks the page's canvas, input and lifecycle; the one backend of the page.
    static WebBackend& Start();
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    const char* name() const override { return "web"; }
    bool PumpEvents() override;
    void Render(const Scene& scene) override;
    bool SaveScreenshot(const Scene& scene, const std::string& path) override;
    bool hasPointer() const override { return true; }

    // Runs `loop` on the browser's animation frames from now on, once every registered picture is made (a
    // slice of them on each animation frame before the first); returns at once (the page keeps the game).
    void RunOnAnimationFrames(FrameLoop& loop);
    // What the page's test hook `snakeGame.status()` answers: a JSON text, "" for none.
    void statusProvider(std::function<std::string()> provider);

    // Calls from the page.
    void OnResize(int width, int height, float dpi);
    void OnPointer(int kind, int id, float x, float y);
    // The mouse wheel turned by (dx, dy) notches over the canvas point (x, y).
    void OnWheel(float x, float y, float dx, float dy);
    bool OnKey(bool down, const std::string& code);
    void OnBack();
    void OnHidden(bool hidden);
    std::string Status() const;

    bool hidden() const { return mHidden; }
    // Makes the next slice of the pictures wanted before the first frame; false once they are all made.
    bool PrepareSlice();

  private:
    WebBackend();
    struct Impl;
    std::unique_ptr<Impl> mImpl;
    bool mHidden = false;
};

// The device's language as the browser tells it ("zh-CN", "en-GB").
std::string BrowserLanguage();
// The page address's query ("?seed=7&lang=cn") as command-line arguments ("--seed", "7", "--lang", "cn"),
// without the page's own ?offline.
std::vector<std::string> PageArguments();

}  // namespace engine
