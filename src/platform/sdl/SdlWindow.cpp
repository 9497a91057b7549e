#include "platform/sdl/SdlWindow.h"

#include <algorithm>

#include "platform/sdl/SdlBackend.h"

namespace engine {

namespace {
// A portrait window taller than the desktop would open with its bottom cut off: shrink it, keeping its shape.
void FitToDesktop(int& width, int& height) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    const double room = 0.92;
    double scale = std::min({1.0, usable.w * room / width, usable.h * room / height});
    width = std::max(1, static_cast<int>(width * scale));
    height = std::max(1, static_cast<int>(height * scale));
}
}  // namespace

bool HasGraphicsCard(const std::filesystem::path& devices) {
#ifdef __linux__
    std::error_code ec;
    if (std::filesystem::exists(devices / "nvidia0", ec)) return true;
    for (const auto& entry : std::filesystem::directory_iterator(devices / "dri", ec))
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
#else
    (void)devices;
    return true;
#endif
}

SdlWindow::~SdlWindow() {
    if (mRenderer) SDL_DestroyRenderer(mRenderer);
    if (mWindow) SDL_DestroyWindow(mWindow);
}

bool SdlWindow::Open(const SdlConfig& config, std::string& error) {
    int width = std::max(config.width, 1);
    int height = std::max(config.height, 1);
    if (!config.offscreen) FitToDesktop(width, height);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.offscreen) flags |= SDL_WINDOW_HIDDEN;
    mWindow = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, flags);
    if (!mWindow) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    // Offscreen, or without a graphics card, there is nothing to accelerate with; elsewhere the software
    // renderer is the fallback. No vsync: the frame loop paces itself, so a 120 Hz screen does not change the
    // game's speed.
    if (!config.offscreen && HasGraphicsCard())
        mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_ACCELERATED);
    if (!mRenderer) {
        // Else SDL opens an OpenGL context of its own to judge whether to show the window's pixels through
        // it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        mRenderer = SDL_CreateRenderer(mWindow, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!mRenderer) {
        error = std::string("cannot create a renderer for the window: ") + SDL_GetError();
        return false;
    }
    SDL_SetRenderDrawBlendMode(mRenderer, SDL_BLENDMODE_BLEND);
    return true;
}

void SdlWindow::OutputSize(int& width, int& height) const {
    width = height = 0;
    if (mRenderer) SDL_GetRendererOutputSize(mRenderer, &width, &height);
    if (width <= 0 || height <= 0) SDL_GetWindowSize(mWindow, &width, &height);
}

void SdlWindow::WindowSize(int& width, int& height) const {
    SDL_GetWindowSize(mWindow, &width, &height);
}

float SdlWindow::Dpi() const {
    int display = SDL_GetWindowDisplayIndex(mWindow);
    float ddpi = 0.0f;
    if (display < 0 || SDL_GetDisplayDPI(display, &ddpi, nullptr, nullptr) != 0) return 0.0f;
    return ddpi > 0.0f ? ddpi : 0.0f;
}

const char* SdlWindow::rendererName() const {
    SDL_RendererInfo info;
    if (!mRenderer || SDL_GetRendererInfo(mRenderer, &info) != 0) return "none";
    return info.name;
}

}  // namespace engine
