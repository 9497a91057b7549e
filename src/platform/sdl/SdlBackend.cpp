#include "platform/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Sprite.h"
#include "platform/Time.h"
#include "platform/sdl/SceneRenderer.h"
#include "platform/sdl/SdlAudioDevice.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SpriteTextures.h"
#include "platform/sdl/TextRenderer.h"

namespace engine {

namespace {
// SDL's event watch, the audio device and Input are global: one backend at a time.
bool gRunning = false;
}  // namespace

SdlBackend::SdlBackend() = default;

SdlBackend::~SdlBackend() {
    if (mWatching) SDL_DelEventWatch(&SdlBackend::WatchEvent, this);
    if (mOpensUrls) Application::SetUrlOpener(nullptr);
    if (mAudio && Audio::device() == mAudio.get()) Audio::SetDevice(nullptr);
    mAudio.reset();
    if (mStopSound) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mScene.reset();
    mText.reset();
    mSprites.reset();
    mWindow.reset();
    mInput.reset();
    if (mSubsystems != 0) {
        IMG_Quit();
        if (TTF_WasInit()) TTF_Quit();
        SDL_QuitSubSystem(mSubsystems);
        // Nothing else in the process uses SDL: let it free the rest.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
    }
    if (mOwnsInstance) gRunning = false;
}

bool SdlBackend::Start(const SdlConfig& config, std::string& error) {
    if (gRunning) {
        error = "a window backend is already running";
        return false;
    }
    gRunning = true;
    mOwnsInstance = true;

    if (config.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        // Otherwise SDL backs the software renderer's window with a GL texture, loading a GL driver to draw
        // pictures nobody sees.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    // Smooth scaling for the pictures; the phone's back key arrives as a key; the game pauses itself on
    // leaving the screen, so SDL need not block the event loop for it.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        error = std::string("cannot start the display (") + (driver ? driver : "default") +
                " video driver): " + SDL_GetError();
        return false;
    }
    mSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
    // Without a display SDL falls back to a driver that shows nothing: a window nobody sees is no window,
    // unless the player asked for that driver.
    if (const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        !config.offscreen && !SDL_GetHint(SDL_HINT_VIDEODRIVER) &&
        (driver == "offscreen" || driver == "dummy")) {
        error = "no display could be opened (is DISPLAY or WAYLAND_DISPLAY set?)";
        return false;
    }

    mWindow = std::make_unique<SdlWindow>();
    if (!mWindow->Open(config, error)) return false;
    if (TTF_Init() != 0) {
        error = std::string("cannot start the text renderer: ") + TTF_GetError();
        return false;
    }
    mSprites = std::make_unique<SpriteTextures>(mWindow->renderer());
    mText = std::make_unique<TextRenderer>(mWindow->renderer());
    if (!mText->Open(error)) return false;
    mScene = std::make_unique<SceneRenderer>(mWindow->renderer(), *mSprites, *mText);
    mInput = std::make_unique<SdlInput>();
    IMG_Init(IMG_INIT_PNG);

    std::string sound = "no sound";
    if (config.audio) {
        std::string why;
        mAudio = SdlAudioDevice::Open(why);
        if (mAudio) {
            Audio::SetDevice(mAudio.get());
            sound = std::string(SDL_GetCurrentAudioDriver()) + " sound at " +
                    std::to_string(mAudio->frequency()) + " Hz";
        } else {
            // A machine without a sound card still plays, silently. SDL's sound goes at the first rest.
            Log::Info("no sound: " + why);
            mStopSound = SDL_WasInit(SDL_INIT_AUDIO) != 0;
        }
    }

    SDL_AddEventWatch(&SdlBackend::WatchEvent, this);
    mWatching = true;
    // Links open in the system's browser; an offscreen screen has no desktop to open them on.
    if (!config.offscreen) {
        Application::SetUrlOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
        mOpensUrls = true;
    }
    RefreshScreen();
    Log::Info(std::string("window backend: ") + SDL_GetCurrentVideoDriver() + " video, " +
              mWindow->rendererName() + " renderer, " + std::to_string(Screen::width()) + "x" +
              std::to_string(Screen::height()) + " pixels, font " + mText->face().path + ", " + sound);
    return true;
}

const std::string& SdlBackend::fontPath() const {
    static const std::string none;
    return mText ? mText->face().path : none;
}

int SdlBackend::WatchEvent(void* self, SDL_Event* event) {
    static_cast<SdlBackend*>(self)->OnSystemEvent(*event);
    return 0;
}

void SdlBackend::OnSystemEvent(const SDL_Event& e) {
    // Called as the system posts the event, before the game's next frame: a phone gives an app leaving the
    // screen only moments, so the profile is saved and the sound paused right here.
    switch (e.type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            SetBackground(true);
            break;
        case SDL_APP_TERMINATING:
            SetBackground(true);
            Application::Quit();
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            SetBackground(false);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_MINIMIZED)
                SetBackground(true);
            else if (e.window.event == SDL_WINDOWEVENT_RESTORED)
                SetBackground(false);
            break;
        default:
            break;
    }
}

void SdlBackend::SetBackground(bool background) {
    if (mBackground == background) return;
    mBackground = background;
    if (mAudio) mAudio->PauseAll(background);
    Application::onPause().Raise(background);
}

void SdlBackend::RefreshScreen() {
    int w = 0, h = 0, ww = 0, wh = 0;
    mWindow->OutputSize(w, h);
    mWindow->WindowSize(ww, wh);
    Screen::SetSize(w, h);
    Input::dpi(mWindow->Dpi());
    mInput->SetSizes(w, h, ww, wh);
}

double SdlBackend::Now() {
    return static_cast<double>(SDL_GetTicks64()) / 1000.0;
}

bool SdlBackend::PumpEvents() {
    RefreshScreen();
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                open = false;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                mInput->CancelTouches();
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) mInput->CancelTouches();
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshScreen();
                // The system wants the window's picture again (uncovered, resized, shown).
                if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                    e.window.event == SDL_WINDOWEVENT_SHOWN || e.window.event == SDL_WINDOWEVENT_RESTORED)
                    mRedraw = true;
                break;
            default:
                mInput->Handle(e);
                break;
        }
    }
    mInput->Apply(Time::frameCount());
    return open;
}

bool SdlBackend::WaitEvents(double seconds) {
    // Without a device SDL's sound goes, its watch for devices with it; the device, while open, wants a look
    // when it may go. Either may take a moment, which a screen at rest can spare.
    if (mStopSound) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mStopSound = false;
    }
    if (mAudio) {
        const double device = mAudio->Rest(Now());
        if (device >= 0.0 && (seconds < 0.0 || device < seconds)) seconds = device;
    }
    // A screen that comes to rest gives the memory freed while it was made (the first frames' copies and
    // texts, the files read) back to the system, once: the C library keeps it otherwise.
    if (!mTrimmed && (seconds < 0.0 || seconds >= 1.0)) {
        mTrimmed = true;
#if defined(__GLIBC__)
        malloc_trim(0);
#endif
    }
    // A null event leaves what came in the queue for PumpEvents. The timeout is rounded up, so that a timer
    // is due when the wait ends.
    if (seconds < 0.0)
        SDL_WaitEvent(nullptr);
    else
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min(std::ceil(seconds * 1000.0), 2.0e9)));
    return true;
}

void SdlBackend::Draw(const Scene& scene) {
    int w = 0, h = 0;
    mWindow->OutputSize(w, h);
    mScene->Draw(scene, w, h);
}

void SdlBackend::Render(const Scene& scene) {
    // A still screen is drawn once; the window keeps showing it until something on it changes.
    if (!mScene->Changed(scene) && !mRedraw) return;
    mRedraw = false;
    mTrimmed = false;
    int w = 0, h = 0;
    mWindow->OutputSize(w, h);
    mScene->DrawRecorded(w, h);
    SDL_RenderPresent(mWindow->renderer());
}

bool SdlBackend::SaveScreenshot(const Scene& scene, const std::string& path) {
    Draw(scene);
    SDL_Renderer* r = mWindow->renderer();
    int w = 0, h = 0;
    mWindow->OutputSize(w, h);
    bool ok = false;
    std::string why;
    // Read before presenting: afterwards the back buffer's content is undefined.
    if (SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
        if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0) {
            // The screen is opaque whatever the renderer left in its alpha bytes.
            for (int y = 0; y < h; ++y) {
                auto* row =
                    reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(shot->pixels) + y * shot->pitch);
                for (int x = 0; x < w; ++x)
                    row[x] |= 0xff000000u;
            }
            ok = IMG_SavePNG(shot, path.c_str()) == 0;
            if (!ok) why = IMG_GetError();
        } else {
            why = SDL_GetError();
        }
        SDL_FreeSurface(shot);
    } else {
        why = SDL_GetError();
    }
    SDL_RenderPresent(r);
    if (!ok) Log::Error("cannot save screenshot " + path + ": " + why);
    return ok;
}

std::unique_ptr<Backend> CreateSdlBackend(const SdlConfig& config, std::string& error) {
    auto backend = std::make_unique<SdlBackend>();
    if (!backend->Start(config, error)) return nullptr;
    return backend;
}

bool ShowMessageWindow(const std::string& title, const std::string& text) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr) == 0)
        return true;
    Log::Warning(std::string("cannot show a message window: ") + SDL_GetError());
    return false;
}

bool LoadPng(const std::string& path, PixelCanvas& out, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = "cannot read " + path + ": " + IMG_GetError();
        return false;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) {
        error = "cannot convert " + path + ": " + SDL_GetError();
        return false;
    }
    out = PixelCanvas(argb->w, argb->h);
    for (int y = 0; y < argb->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        std::copy(row, row + argb->w, out.pixels.begin() + static_cast<std::ptrdiff_t>(y) * argb->w);
    }
    SDL_FreeSurface(argb);
    return true;
}

}  // namespace engine

// The entry of the window backend built as a module of its own (snakegame-window.so): the game loads it, and
// SDL's libraries with it, only when it opens a window or an offscreen screen.
extern "C" engine::Backend* snake_open_window(const engine::SdlConfig* config, std::string* error) {
    return engine::CreateSdlBackend(*config, *error).release();
}
extern "C" bool snake_show_message(const std::string* title, const std::string* text) {
    return engine::ShowMessageWindow(*title, *text);
}
