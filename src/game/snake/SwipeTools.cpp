/*
 * Turns the movement of the first finger into one of four directions by elimination. Reset opens
 * all wanted directions as bits in _swipeDetectionState, each movement strikes out those it
 * contradicts, and Test accepts a remaining one that is long and straight enough. The result goes
 * out through onSwipeDeteced, after which the touch is ignored until the next Reset.
 */
#include "game/snake/SwipeTools.h"

#include <cmath>

#include "platform/Time.h"

const char* ToString(SwipeDirection d) {
    switch (d) {
        case SwipeDirection::None:
            return "None";
        case SwipeDirection::Left:
            return "Left";
        case SwipeDirection::Right:
            return "Right";
        case SwipeDirection::Up:
            return "Up";
        case SwipeDirection::Down:
            return "Down";
        case SwipeDirection::Horizontal:
            return "Horizontal";
        case SwipeDirection::Vertical:
            return "Vertical";
        case SwipeDirection::All:
            return "All";
    }
    // Reached by combinations without a name of their own, such as Left with Up, value 5.
    return "None";
}

namespace {
int Bit(SwipeDirection d) {
    return static_cast<int>(d);
}
}  // namespace

void SwipeTools::Update() {
    if (engine::Input::touchCount() == 0) {
        // Nothing to follow until a finger comes.
        SleepUntilInput();
        return;
    }
    const engine::Touch& touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            Reset(touch);
            break;
        case engine::TouchPhase::Moved:
            if (_didCompleteDetection) break;
            if (checkForSwipeCompletion(touch)) {
                _didCompleteDetection = true;
                onSwipeDeteced.Raise(completedSwipeDirection);
            }
            break;
        case engine::TouchPhase::Stationary:
            // The 0.2 s count from the last Reset, not from the moment the finger stopped.
            // Starting afresh here lets one touch give several swipes.
            if (isContinuity && engine::Time::time() - _startTime > 0.2f) Reset(touch);
            break;
        default:
            break;
    }
}

void SwipeTools::Reset(const engine::Touch& touch) {
    _swipeDetectionState = Bit(_swipesToDetect);
    _startPoint = touch.position;
    _startTime = engine::Time::time();
    _didCompleteDetection = false;
}

bool SwipeTools::Test(SwipeDirection d, float along, float across, float elapsed) {
    // Distances are in centimetres. With the default limits, 2.5 along and 1.0 across is a swipe;
    // 2.5 along and 1.6 across is too slanted and rules the direction out until Reset.
    if (!(_swipeDetectionState & Bit(d)) || !(along > _minimumDistance)) return false;
    if (across < _allowedVariance) {
        completedSwipeDirection = d;
        swipeVelocity = elapsed > 0.0f ? along / elapsed : 0.0f;
        return true;
    }
    _swipeDetectionState &= ~Bit(d);
    return false;
}

bool SwipeTools::checkForSwipeCompletion(const engine::Touch& touch) {
    const float now = engine::Time::time();
    const float elapsed = now - _startTime;
    // A zero or negative timeToSwipe lifts the time limit.
    if (timeToSwipe > 0.0f && elapsed > timeToSwipe) return false;
    // dx and dy below carry no sign, so these bits alone tell left from right and up from down.
    if (touch.deltaPosition.x > 0) _swipeDetectionState &= ~Bit(SwipeDirection::Left);
    if (touch.deltaPosition.x < 0) _swipeDetectionState &= ~Bit(SwipeDirection::Right);
    if (touch.deltaPosition.y < 0) _swipeDetectionState &= ~Bit(SwipeDirection::Up);
    if (touch.deltaPosition.y > 0) _swipeDetectionState &= ~Bit(SwipeDirection::Down);
    const float ppcm = engine::Input::pixelsPerCentimetre();
    const float dx = std::fabs(_startPoint.x - touch.position.x) / ppcm;
    const float dy = std::fabs(_startPoint.y - touch.position.y) / ppcm;
    return Test(SwipeDirection::Left, dx, dy, elapsed) || Test(SwipeDirection::Right, dx, dy, elapsed) ||
           Test(SwipeDirection::Up, dy, dx, elapsed) || Test(SwipeDirection::Down, dy, dx, elapsed);
}
