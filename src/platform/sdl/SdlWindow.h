#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>

namespace engine {

struct SdlConfig;

// Whether the system has a graphics card to draw with: on Linux, a render node or an NVIDIA device below
// `devices` (/dev). Without one, the only OpenGL there is draws in software (Mesa's llvmpipe), which costs
// some 60 MB of libraries and a thread per core for no gain over SDL's own software renderer.
bool HasGraphicsCard(const std::filesystem::path& devices = "/dev");

// The window and its renderer. Layout works in the renderer's output pixels, which on a high-density screen
// are more than the window's size in points; the mouse reports points, so both sizes are kept at hand.
class SdlWindow {
  public:
    SdlWindow() = default;
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool Open(const SdlConfig& config, std::string& error);

    SDL_Window* window() const { return mWindow; }
    SDL_Renderer* renderer() const { return mRenderer; }
    // The drawable size in pixels.
    void OutputSize(int& width, int& height) const;
    // The window's size in the units mouse events use.
    void WindowSize(int& width, int& height) const;
    // Dots per inch of the window's display, or 0 when the system does not say.
    float Dpi() const;
    // "opengl", "software", ...
    const char* rendererName() const;

  private:
    SDL_Window* mWindow = nullptr;
    SDL_Renderer* mRenderer = nullptr;
};

}  // namespace engine
