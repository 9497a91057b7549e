#pragma once

#include <vector>

#include "platform/Math.h"

namespace engine {

enum class KeyCode {
    None,
    W,
    A,
    S,
    D,
    Up,
    Down,
    Left,
    Right,
    Escape,
    Space,
    Return,
    Backspace,
    F1,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Count
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;       // pixels, origin at the lower left of the screen, y up
    Vec2 deltaPosition;  // pixels moved since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// What the player did this frame. Backends (window or script) feed it before a frame; the game polls it.
class Input {
  public:
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static int touchCount();
    static const Touch& GetTouch(int index);
    static const std::vector<Touch>& touches();

    // The screen's density: dots per inch divided by 2.54, or 160 / 2.54 when the screen reports none.
    static float pixelsPerCentimetre();
    static float dpi();
    static void dpi(float value);

    // The position of the pointer (the first finger, or the mouse), in pixels, y up.
    static Vec2 pointerPosition();
    // How far the mouse wheel turned this frame, in notches: y away from the player (up) positive, x to the
    // right positive. Zero on a frame it did not turn.
    static Vec2 wheel();

    // Whether the player did something since the last frame: a key went down or up, a finger (or the mouse
    // button) came, moved or went, the wheel turned. Fingers resting on the screen are no news.
    static bool activity();

    // Backend side.
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    static void SetTouches(const std::vector<Touch>& touches);
    static void SetPointer(Vec2 position);
    // The wheel turned by `notches` over the pointer's position (it adds up within a frame).
    static void TurnWheel(Vec2 notches);
    // Called by the frame loop after a frame: key-down flags and the wheel are cleared, ended touches
    // dropped.
    static void EndFrame();
};

}  // namespace engine
