#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Math.h"

namespace engine {

class Scene;

// Scripted input for automation: tokens "FRAME:ACTION" separated by blanks. ACTION is a key press (W, A, S,
// D, UP, DOWN, LEFT, RIGHT, ENTER or ESC), SWIPE_L, SWIPE_R, SWIPE_U, SWIPE_D, TAP:OBJECT_NAME, or a notch of
// the mouse wheel, WHEEL_U or WHEEL_D (away from the player or towards), turned over the middle of the screen
// or, as WHEEL_U:OBJECT_NAME, over the middle of that active object. Frames count from 1; an action acts at
// the start of its frame, before the frame's updates.
//
// A swipe is a synthetic touch: it goes down at the centre of the screen on its frame and moves 1.25 cm per
// frame along its direction on the next three frames before it is lifted, so a swipe recogniser sees it
// complete two frames after it starts. Swipes less than five frames apart overlap; the later one wins.
class ScriptedInput {
  public:
    // The last frame a token may name: more than two weeks of play, and far from overflowing the frame
    // arithmetic of a swipe.
    static constexpr int kMaxFrame = 100000000;

    // Parses a script; false with `error` naming the bad token.
    bool Parse(const std::string& script, std::string& error);
    // Applies what is due at `frame` to Input (and taps to buttons of `scene`).
    void Apply(int frame, Scene& scene);
    // Names of TAP targets that were not found, in order.
    const std::vector<std::string>& missedTaps() const { return mMissedTaps; }
    int lastFrame() const;

  private:
    struct Action {
        enum class Kind { Key, Touch, Tap, Wheel } kind = Kind::Key;
        KeyCode key = KeyCode::None;
        TouchPhase phase = TouchPhase::Began;  // a swipe's touch on this frame
        Vec2 direction;                        // the swipe's unit direction
        int steps = 0;                         // steps moved from the start point by this frame
        std::string target;  // the object tapped, or the one the wheel turns over ("" the screen's middle)
        float notches = 0.0f;
    };
    std::multimap<int, Action> mActions;
    std::vector<KeyCode> mHeld;
    std::vector<std::string> mMissedTaps;
};

}  // namespace engine
