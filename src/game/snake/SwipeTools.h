#pragma once

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Input.h"
#include "platform/Math.h"
#include "platform/Object.h"

enum class SwipeDirection : int {
    None = 0,
    Left = 1,
    Right = 2,
    Up = 4,
    Down = 16,
    Horizontal = 3,
    Vertical = 20,
    All = 23
};

const char* ToString(SwipeDirection d);

// Recognises a swipe of the first finger on the screen and reports its direction. One touch gives at most one
// swipe until the finger rests (more than 0.2 s) or is lifted.
class SwipeTools : public engine::Component {
  public:
    static inline engine::Ref<SwipeTools> insatnce;

    engine::Event<SwipeDirection> onSwipeDeteced;
    float timeToSwipe = 0.5f;
    float swipeVelocity = 0.0f;
    SwipeDirection completedSwipeDirection = SwipeDirection::None;
    float _minimumDistance = 2.0f;
    float _allowedVariance = 1.5f;
    SwipeDirection _swipesToDetect = SwipeDirection::All;
    engine::Vec2 _startPoint;
    float _startTime = 0.0f;
    int _swipeDetectionState = 0;
    bool _didCompleteDetection = true;
    bool isContinuity = true;

    void Reset(const engine::Touch& touch);
    bool checkForSwipeCompletion(const engine::Touch& touch);

  protected:
    void Awake() override { insatnce = engine::Ref<SwipeTools>(this); }
    void Update() override;

  private:
    bool Test(SwipeDirection d, float along, float across, float elapsed);
};
