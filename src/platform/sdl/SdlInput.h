#pragma once

#include <SDL.h>

#include "platform/Input.h"
#include "platform/TouchTracker.h"

namespace engine {

// The keyboard, the mouse and the touch screen into Input. The mouse stands in for the first finger while its
// left button is held; positions become output pixels with y up.
class SdlInput {
  public:
    // Sizes for the event positions: the renderer's output in pixels and the window in mouse units.
    void SetSizes(int outputWidth, int outputHeight, int windowWidth, int windowHeight);
    void Handle(const SDL_Event& event);
    // The app left the screen: every touch ends as cancelled.
    void CancelTouches() { mTouches.CancelAll(); }
    // After the events of a pump: hands the coming frame its touches.
    void Apply(int frameCount) { mTouches.Apply(frameCount); }

    static KeyCode KeyFromSdl(SDL_Keycode key);

  private:
    Vec2 FromWindow(int x, int y) const;
    Vec2 FromTouch(float x, float y) const;

    TouchTracker mTouches;
    float mOutW = 1, mOutH = 1, mWinW = 1, mWinH = 1;
};

}  // namespace engine
