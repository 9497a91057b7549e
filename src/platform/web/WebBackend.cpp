#include "platform/web/WebBackend.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "platform/Application.h"
#include "platform/Audio.h"
#include "platform/FrameLoop.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/ServiceRunner.h"
#include "platform/Sprite.h"
#include "platform/Time.h"
#include "platform/TouchTracker.h"
#include "platform/web/WebAudioDevice.h"
#include "platform/web/WebHost.h"
#include "platform/web/WebRenderer.h"
#include "platform/web/WebServiceRunner.h"

namespace engine {

namespace {
WebBackend* gBackend = nullptr;

KeyCode KeyFromCode(const std::string& code) {
    struct Named {
        const char* code;
        KeyCode key;
    };
    static const Named names[] = {
        {"KeyW", KeyCode::W},
        {"KeyA", KeyCode::A},
        {"KeyS", KeyCode::S},
        {"KeyD", KeyCode::D},
        {"ArrowUp", KeyCode::Up},
        {"ArrowDown", KeyCode::Down},
        {"ArrowLeft", KeyCode::Left},
        {"ArrowRight", KeyCode::Right},
        {"Escape", KeyCode::Escape},
        {"BrowserBack", KeyCode::Escape},
        {"Space", KeyCode::Space},
        {"Enter", KeyCode::Return},
        {"NumpadEnter", KeyCode::Return},
        {"Backspace", KeyCode::Backspace},
    };
    for (const Named& n : names)
        if (code == n.code) return n.key;
    if (code.size() == 6 && code.rfind("Digit", 0) == 0 && code[5] >= '0' && code[5] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (code[5] - '0'));
    if ((code.size() == 2 || code.size() == 3) && code[0] == 'F') {
        const int n = std::atoi(code.c_str() + 1);
        if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
    }
    return KeyCode::None;
}

std::string Take(char* text) {
    std::string out = text ? text : "";
    std::free(text);
    return out;
}

void OnAnimationFrame(void* arg) {
    auto* loop = static_cast<FrameLoop*>(arg);
    // The pictures are made before the first frame, a slice on each animation frame, so that the page stays
    // responsive and no frame of play stalls to paint one it shows for the first time.
    if (gBackend && gBackend->PrepareSlice()) return;
    if (loop->AnimationFrame()) return;
    // The player quit: the run ends as on the desktop (the quit notice saves the profile), and since a page
    // cannot close its own tab, the page says the game is over and starts it again on a tap.
    emscripten_cancel_main_loop();
    loop->Stop();
    web_game_over();
}
}  // namespace

struct WebBackend::Impl {
    WebRenderer renderer;
    WebAudioDevice audio;
    TouchTracker touches;
    std::function<std::string()> status;
    int width = 1;
    int height = 1;
    // The canvas must be drawn again at the next frame even if the scene looks the same (it was resized).
    bool redraw = true;
    // The pictures still to make before the first frame, and how many there were.
    std::vector<const Sprite*> unprepared;
    size_t toPrepare = 0;
    bool preparing = true;
    bool drawn = false;
};

WebBackend::WebBackend() : mImpl(std::make_unique<Impl>()) {}

WebBackend& WebBackend::Start() {
    if (!gBackend) {
        static WebBackend backend;  // the page's one backend, kept as long as the page
        gBackend = &backend;
        Audio::SetDevice(&gBackend->mImpl->audio);
        // A page has no threads: services (the house ads) run on the browser's timers.
        ServiceRunner::SetFactory(&WebServiceRunner::Make);
        Application::SetUrlOpener([](const std::string& url) { return web_open_url(url.c_str()) != 0; });
        web_start();
        Log::Info("web backend: canvas " + std::to_string(Screen::width()) + "x" +
                  std::to_string(Screen::height()) + " pixels, " +
                  std::to_string(static_cast<int>(Input::dpi())) + " dpi");
    }
    return *gBackend;
}

WebBackend::~WebBackend() {
    if (Audio::device() == &mImpl->audio) Audio::SetDevice(nullptr);
    if (gBackend == this) {
        Application::SetUrlOpener(nullptr);
        ServiceRunner::SetFactory(nullptr);
        gBackend = nullptr;
    }
}

bool WebBackend::PumpEvents() {
    Screen::SetSize(mImpl->width, mImpl->height);
    mImpl->touches.Apply(Time::frameCount());
    return true;
}

void WebBackend::Render(const Scene& scene) {
    // A still screen is drawn once; the canvas keeps showing it until something on it changes.
    if (!mImpl->renderer.Changed(scene) && !mImpl->redraw) return;
    mImpl->redraw = false;
    mImpl->renderer.DrawRecorded(mImpl->height);
    if (!mImpl->drawn) {
        mImpl->drawn = true;
        web_first_frame();
    }
}

bool WebBackend::PrepareSlice() {
    Impl& m = *mImpl;
    if (!m.preparing) return false;
    if (m.toPrepare == 0) {
        m.unprepared = Sprites::All();
        m.toPrepare = m.unprepared.size();
        std::reverse(m.unprepared.begin(), m.unprepared.end());  // made in the order of their names
    }
    // Short of a long task (50 ms), so that the loading bar moves between slices; a slow phone does fewer a
    // slice.
    constexpr double kSliceMs = 40.0;
    const double start = emscripten_get_now();
    while (!m.unprepared.empty() && emscripten_get_now() - start < kSliceMs) {
        m.renderer.Prepare(*m.unprepared.back());
        m.unprepared.pop_back();
    }
    web_prepare_progress(static_cast<int>(m.toPrepare - m.unprepared.size()), static_cast<int>(m.toPrepare));
    if (m.unprepared.empty()) m.preparing = false;
    return true;
}

bool WebBackend::SaveScreenshot(const Scene&, const std::string& path) {
    Log::Error("cannot save " + path + ": in a browser, take the page's own screenshot");
    return false;
}

void WebBackend::RunOnAnimationFrames(FrameLoop& loop) {
    // Frames per second 0: the browser's animation frames; the loop runs the game's fixed frames on them.
    emscripten_set_main_loop_arg(&OnAnimationFrame, &loop, 0, false);
}

void WebBackend::statusProvider(std::function<std::string()> provider) {
    mImpl->status = std::move(provider);
}

std::string WebBackend::Status() const {
    return mImpl->status ? mImpl->status() : std::string();
}

void WebBackend::OnResize(int width, int height, float dpi) {
    mImpl->width = width > 0 ? width : 1;
    mImpl->height = height > 0 ? height : 1;
    Screen::SetSize(mImpl->width, mImpl->height);
    mImpl->redraw = true;
    Input::dpi(dpi);
}

void WebBackend::OnPointer(int kind, int id, float x, float y) {
    static constexpr TouchTracker::Kind kinds[] = {TouchTracker::Kind::Down, TouchTracker::Kind::Move,
                                                   TouchTracker::Kind::Up, TouchTracker::Kind::Cancel};
    if (kind < 0 || kind > 3) return;
    if (kind == 1 && !mImpl->touches.waiting()) Input::SetPointer({x, y});
    mImpl->touches.Push(kinds[kind], id, {x, y});
}

void WebBackend::OnWheel(float x, float y, float dx, float dy) {
    Input::SetPointer({x, y});
    Input::TurnWheel({dx, dy});
}

bool WebBackend::OnKey(bool down, const std::string& code) {
    const KeyCode key = KeyFromCode(code);
    if (key == KeyCode::None) return false;
    if (down)
        Input::PressKey(key);
    else
        Input::ReleaseKey(key);
    return true;
}

void WebBackend::OnBack() {
    Input::PressKey(KeyCode::Escape);
    Input::ReleaseKey(KeyCode::Escape);
}

void WebBackend::OnHidden(bool hidden) {
    // A phone gives a page that leaves the screen only moments, and may close it unseen: the profile is saved
    // and the sound paused right here, not on the next frame (a hidden page gets none).
    if (mHidden == hidden) return;
    mHidden = hidden;
    if (hidden) mImpl->touches.CancelAll();
    mImpl->audio.PauseAll(hidden);
    Application::onPause().Raise(hidden);
}

std::string BrowserLanguage() {
    return Take(web_language());
}

std::vector<std::string> PageArguments() {
    // "?seed=7&lang=cn&level" -> --seed 7 --lang cn --level; the page's address is the player's to type, so
    // only plain names and values go through, unescaped.
    std::vector<std::string> args;
    std::string query = Take(web_query());
    if (!query.empty() && query[0] == '?') query.erase(0, 1);
    size_t start = 0;
    while (start < query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string part = query.substr(start, end - start);
        start = end + 1;
        if (part.empty()) continue;
        const size_t eq = part.find('=');
        // ?offline=no is the page's own (no service worker), not the game's.
        if (part.substr(0, eq) == "offline") continue;
        args.push_back("--" + part.substr(0, eq));
        if (eq != std::string::npos) args.push_back(part.substr(eq + 1));
    }
    return args;
}

}  // namespace engine

// Entry points for the page.
extern "C" {
EMSCRIPTEN_KEEPALIVE void web_on_resize(int width, int height, float dpi) {
    if (engine::gBackend) engine::gBackend->OnResize(width, height, dpi);
}
EMSCRIPTEN_KEEPALIVE void web_on_pointer(int kind, int id, float x, float y) {
    if (engine::gBackend) engine::gBackend->OnPointer(kind, id, x, y);
}
EMSCRIPTEN_KEEPALIVE void web_on_wheel(float x, float y, float dx, float dy) {
    if (engine::gBackend) engine::gBackend->OnWheel(x, y, dx, dy);
}
EMSCRIPTEN_KEEPALIVE int web_on_key(int down, const char* code) {
    return engine::gBackend && code && engine::gBackend->OnKey(down != 0, code) ? 1 : 0;
}
EMSCRIPTEN_KEEPALIVE void web_on_back() {
    if (engine::gBackend) engine::gBackend->OnBack();
}
EMSCRIPTEN_KEEPALIVE void web_on_hidden(int hidden) {
    if (engine::gBackend) engine::gBackend->OnHidden(hidden != 0);
}
// Where the active object named `name` is on the canvas (pixels, y down: left, top, width, height), for test
// pages that tap the game's buttons where a finger would. 0 when no such object is active.
EMSCRIPTEN_KEEPALIVE int web_find(const char* name, float* out) {
    if (!engine::gBackend || !name || !out) return 0;
    const engine::GameObject* go = engine::Scene::Active().Find(name);
    if (!go) return 0;
    const engine::Rect r = go->worldRect();
    out[0] = r.x;
    out[1] = static_cast<float>(engine::Screen::height()) - r.yMax();
    out[2] = r.width;
    out[3] = r.height;
    return 1;
}
EMSCRIPTEN_KEEPALIVE const char* web_status() {
    static std::string text;
    text = engine::gBackend ? engine::gBackend->Status() : std::string();
    return text.c_str();
}
}
