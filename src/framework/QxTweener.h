#pragma once

#include <string>
#include <vector>

#include "platform/AnimationCurve.h"
#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/GameObject.h"
#include "platform/Object.h"

namespace QxTool {

// Which way a tween plays.
enum class Direction : int { Reverse = -1, Toggle = 0, Forward = 1 };

// Base of the components that animate one value of their object without code: a factor runs from 0 to 1 over
// `duration` seconds after `delay`, shaped by an easing `method` and an optional curve, once, in a loop or
// back and forth; each kind applies the factor to its own value (OnUpdate). By default a tween runs on the
// framework clock, so it goes on while play is frozen (pause panels, adverts).
class QxTweener : public engine::Component {
  public:
    enum class Method : int {
        Linear = 0,
        EaseIn = 1,
        EaseOut = 2,
        EaseInOut = 3,
        BounceIn = 4,
        BounceOut = 5
    };
    enum class Style : int { Once = 0, Loop = 1, PingPong = 2 };

    // The tweener whose finish is being reported, for the finish callbacks; null otherwise.
    static inline QxTweener* current = nullptr;

    Method method = Method::Linear;
    Style style = Style::Once;
    // Applied after the easing; a curve without keys leaves the value alone.
    engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear01();
    // Run on the framework clock (QxTime) instead of the engine's scaled time.
    bool ignoreTimeScale = true;
    float delay = 0.0f;
    float duration = 1.0f;
    bool steeperCurves = false;
    int tweenGroup = 0;
    // The game's frames are its fixed steps: this makes the tween follow the engine's scaled time.
    bool useFixedUpdate = false;
    // Raised when a Once pass ends.
    engine::Event<> onFinished;
    // At the finish, every component of this object that receives messages is called with `callWhenFinished`
    // and this tweener.
    engine::Ref<engine::GameObject> eventReceiver;
    std::string callWhenFinished;

    // Change of the factor per second; its sign is the direction.
    float amountPerDelta();
    float tweenFactor() const { return mFactor; }
    void tweenFactor(float value);
    Direction direction() { return amountPerDelta() < 0.0f ? Direction::Reverse : Direction::Forward; }

    void Play() { Play(true); }
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    virtual void Play(bool forward);
    void ResetToBeginning();
    void Toggle();
    // Applies `factor` (clamped, eased, through the curve) to the value.
    void Sample(float factor, bool isFinished);
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    // The easing of `method` at `v` in [0, 1].
    static float Ease(Method method, bool steeper, float v);
    static float Bounce(float x);

    // The T on `go` of group 0 (added when there is none), reset to run once from the start over `duration`
    // seconds after `delay`, with no finish callbacks, and switched on.
    template <class T>
    static T* Begin(engine::GameObject& go, float duration, float delay = 0.0f);

  protected:
    // Applies the (eased) factor to the tweened value.
    virtual void OnUpdate(float factor, bool isFinished) = 0;

    void Start() override { Step(); }
    void Update() override { Step(); }
    void OnDisable() override { mStarted = false; }

    // What a kind's Begin does with no time to run: the end at once, and the tweener off.
    void EndAtOnceWhenInstant(float duration) {
        if (duration > 0.0f) return;
        OnUpdate(1.0f, true);
        enabled(false);
    }

    bool mStarted = false;
    float mStartTime = 0.0f;
    float mDuration = 0.0f;
    float mAmountPerDelta = 1000.0f;
    float mFactor = 0.0f;

  private:
    void Step();
    void ReportFinished();
    void ResetForBegin(float duration, float delay);
};

template <class T>
T* QxTweener::Begin(engine::GameObject& go, float duration, float delay) {
    std::vector<T*> all;
    go.GetComponents<T>(all);
    T* comp = nullptr;
    for (T* t : all) {
        if (t->tweenGroup == 0) {
            comp = t;
            break;
        }
    }
    if (!comp) comp = go.AddComponent<T>();
    comp->ResetForBegin(duration, delay);
    return comp;
}

}  // namespace QxTool
