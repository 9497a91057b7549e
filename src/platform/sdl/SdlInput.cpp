/*
 * Translates SDL's keyboard, mouse and touch events into the game's input. Keys, hovering and the
 * wheel go straight to Input, while left-button presses and fingers are pushed to mTouches as
 * downs, moves and ups. Positions are turned into output pixels counted from the bottom edge,
 * using the sizes last given to SetSizes, so SdlBackend::PumpEvents refreshes those before it
 * hands over events, and calls Apply once the queue is empty.
 */
#include "platform/sdl/SdlInput.h"

#include <limits>

namespace engine {

namespace {
// The mouse shares the tracker with the fingers under this id; the lowest 64-bit value keeps it
// apart from the ids SDL counts up from small numbers.
constexpr int64_t kMouse = std::numeric_limits<int64_t>::min();
}  // namespace

KeyCode SdlInput::KeyFromSdl(SDL_Keycode key) {
    switch (key) {
        case SDLK_w:
            return KeyCode::W;
        case SDLK_a:
            return KeyCode::A;
        case SDLK_s:
            return KeyCode::S;
        case SDLK_d:
            return KeyCode::D;
        case SDLK_UP:
            return KeyCode::Up;
        case SDLK_DOWN:
            return KeyCode::Down;
        case SDLK_LEFT:
            return KeyCode::Left;
        case SDLK_RIGHT:
            return KeyCode::Right;
        // A phone's back key is the game's Escape.
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        default:
            break;
    }
    // Relies on both enums numbering F1 to F12 without gaps: SDLK_F5 lies 4 after SDLK_F1 and
    // becomes F1 + 4. SDL's codes for F13 and up lie elsewhere, so they end as None.
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + static_cast<int>(key - SDLK_F1));
    // The same offset for the digit row: SDLK_7 gives Alpha0 + 7. Keypad digits have other codes
    // and end as None.
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + static_cast<int>(key - SDLK_0));
    return KeyCode::None;
}

// Keeps all four sizes above zero, as FromWindow divides by the window's. An unknown window size
// falls back to the output's, a scale of one.
void SdlInput::SetSizes(int outputWidth, int outputHeight, int windowWidth, int windowHeight) {
    mOutW = static_cast<float>(outputWidth > 0 ? outputWidth : 1);
    mOutH = static_cast<float>(outputHeight > 0 ? outputHeight : 1);
    mWinW = static_cast<float>(windowWidth > 0 ? windowWidth : outputWidth);
    mWinH = static_cast<float>(windowHeight > 0 ? windowHeight : outputHeight);
    // The fallback above takes the raw output size, which may itself be zero.
    if (mWinW <= 0) mWinW = 1;
    if (mWinH <= 0) mWinH = 1;
}

// With a 360x640 window and 720x1280 output, the point (90, 160) becomes (180, 960): scaled by
// two, then y flipped, since SDL counts it downwards.
Vec2 SdlInput::FromWindow(int x, int y) const {
    return {static_cast<float>(x) * mOutW / mWinW, mOutH - static_cast<float>(y) * mOutH / mWinH};
}

// SDL gives touches as fractions of the window, so the window's size plays no part: (0.25, 0.25)
// on 720x1280 is (180, 960).
Vec2 SdlInput::FromTouch(float x, float y) const {
    return {x * mOutW, mOutH - y * mOutH};
}

void SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
            // Held keys repeat; the game wants one press per press.
            if (e.key.repeat == 0) Input::PressKey(KeyFromSdl(e.key.keysym.sym));
            break;
        case SDL_KEYUP:
            Input::ReleaseKey(KeyFromSdl(e.key.keysym.sym));
            break;
        // Mouse events that SDL makes up from touches are skipped: the touches come on their own.
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                mTouches.Push(TouchTracker::Kind::Down, kMouse, FromWindow(e.button.x, e.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                mTouches.Push(TouchTracker::Kind::Up, kMouse, FromWindow(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            // Only a move with the left button held is a drag; with none or another button held it
            // just moves the pointer.
            if (e.motion.state & SDL_BUTTON_LMASK)
                mTouches.Push(TouchTracker::Kind::Move, kMouse, FromWindow(e.motion.x, e.motion.y));
            else
                Input::SetPointer(FromWindow(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            if (e.wheel.which == SDL_TOUCH_MOUSEID) break;
            // Turned where the mouse stands. The turn is taken as the system reports it, flipped or not by
            // its "natural scrolling" setting, so the lists scroll as a page would.
            Input::SetPointer(FromWindow(e.wheel.mouseX, e.wheel.mouseY));
            // The precise values keep the fractions of a notch that smooth wheels and touchpads
            // send.
            Input::TurnWheel({e.wheel.preciseX, e.wheel.preciseY});
            break;
        }
        // And touches that SDL makes up from the mouse likewise.
        case SDL_FINGERDOWN:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
                mTouches.Push(TouchTracker::Kind::Down, e.tfinger.fingerId,
                              FromTouch(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
                mTouches.Push(TouchTracker::Kind::Move, e.tfinger.fingerId,
                              FromTouch(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (e.tfinger.touchId != SDL_MOUSE_TOUCHID)
                mTouches.Push(TouchTracker::Kind::Up, e.tfinger.fingerId,
                              FromTouch(e.tfinger.x, e.tfinger.y));
            break;
        default:
            break;
    }
}

}  // namespace engine
