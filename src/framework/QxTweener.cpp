/*
 * Advances a factor between 0 and 1 each frame and hands its eased value to the derived tween.
 * Play and Toggle choose the direction through the sign of mAmountPerDelta, Step moves the factor
 * by that rate and handles its ends, and Sample turns it into the value passed to OnUpdate.
 * Clearing mStarted makes the next step count the delay anew.
 */
#include "framework/QxTweener.h"

#include <algorithm>
#include <cmath>

#include "framework/QxTime.h"
#include "platform/Messages.h"
#include "platform/Time.h"

namespace QxTool {

namespace {
constexpr float kPi = 3.14159265358979323846f;
}

// The rate is recomputed only when duration has changed, and keeps its sign: a reverse tween whose
// duration becomes 0.5 gets -2 per second.
float QxTweener::amountPerDelta() {
    if (duration == 0.0f) return 1000.0f;
    if (mDuration != duration) {
        mDuration = duration;
        mAmountPerDelta = std::fabs(1.0f / duration) * (mAmountPerDelta < 0.0f ? -1.0f : 1.0f);
    }
    return mAmountPerDelta;
}

void QxTweener::tweenFactor(float value) {
    mFactor = std::clamp(value, 0.0f, 1.0f);
}

// The factor is left where it is, so playing the other way in mid-course turns back from the
// current value. Only a tweener that was off waits for its delay again.
void QxTweener::Play(bool forward) {
    mAmountPerDelta = std::fabs(amountPerDelta());
    if (!forward) mAmountPerDelta = -mAmountPerDelta;
    if (!enabled()) {
        enabled(true);
        mStarted = false;
    }
    Step();
}

void QxTweener::ResetToBeginning() {
    mStarted = false;
    mFactor = amountPerDelta() < 0.0f ? 1.0f : 0.0f;
    Sample(mFactor, false);
}

// From 0 it always goes forward; from anywhere else it reverses the current direction. The factor
// first moves at the next step.
void QxTweener::Toggle() {
    mAmountPerDelta = mFactor > 0.0f ? -amountPerDelta() : std::fabs(amountPerDelta());
    enabled(true);
}

// Four parabolas that meet at their borders: the first climbs to about 1 at 0.363636, the second
// dips to 0.75 at 0.545454, and the last ends at 1 for x = 1.
float QxTweener::Bounce(float x) {
    if (x < 0.363636f) return 7.5625f * x * x;
    if (x < 0.727272f) {
        x -= 0.545454f;
        return 7.5625f * x * x + 0.75f;
    }
    if (x < 0.90909f) {
        x -= 0.818181f;
        return 7.5625f * x * x + 0.9375f;
    }
    x -= 0.9545454f;
    return 7.5625f * x * x + 0.984375f;
}

float QxTweener::Ease(Method method, bool steeper, float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    switch (method) {
        case Method::Linear:
            break;
        case Method::EaseIn:
            // For v = 0.5 this gives about 0.29, and the steeper form squares it to about 0.09.
            v = 1.0f - std::sin(0.5f * kPi * (1.0f - v));
            if (steeper) v *= v;
            break;
        case Method::EaseOut:
            v = std::sin(0.5f * kPi * v);
            if (steeper) v = 1.0f - (1.0f - v) * (1.0f - v);
            break;
        case Method::EaseInOut:
            v = v - std::sin(2.0f * kPi * v) / (2.0f * kPi);
            if (steeper) {
                // Works on the distance from the middle, so both halves mirror each other: 0.75
                // gives w = 0.5, a = 0.5 and a result of 0.875.
                float w = 2.0f * v - 1.0f;
                float sign = w < 0.0f ? -1.0f : 1.0f;
                float a = 1.0f - std::fabs(w);
                v = sign * (1.0f - a * a) * 0.5f + 0.5f;
            }
            break;
        case Method::BounceIn:
            v = Bounce(v);
            break;
        case Method::BounceOut:
            v = 1.0f - Bounce(1.0f - v);
            break;
    }
    return v;
}

void QxTweener::Sample(float factor, bool isFinished) {
    float v = Ease(method, steeperCurves, factor);
    if (!animationCurve.empty()) v = animationCurve.Evaluate(v);
    OnUpdate(v, isFinished);
}

void QxTweener::Step() {
    const bool framework = ignoreTimeScale && !useFixedUpdate;
    float dt = framework ? QxTime::deltaTime() : engine::Time::deltaTime();
    const float now = framework ? QxTime::time() : engine::Time::time();
    // The first step only sets the start time. Its frame time is dropped, so without a delay the
    // starting value is shown before the factor moves.
    if (!mStarted) {
        mStarted = true;
        mStartTime = now + delay;
        dt = 0.0f;
    }
    if (now < mStartTime) return;

    mFactor += duration == 0.0f ? 1.0f : amountPerDelta() * dt;
    if (style == Style::Loop) {
        // Both ways round: a loop played in reverse wraps from 0 to 1 as a forward one wraps from 1 to 0.
        if (mFactor > 1.0f || mFactor < 0.0f) mFactor -= std::floor(mFactor);
    } else if (style == Style::PingPong) {
        // The overshoot is reflected and the rate changes sign: 1.2 becomes 0.8 going down, and
        // -0.3 becomes 0.3 going up.
        if (mFactor > 1.0f) {
            mFactor = 1.0f - (mFactor - std::floor(mFactor));
            mAmountPerDelta = -mAmountPerDelta;
        } else if (mFactor < 0.0f) {
            mFactor = -mFactor;
            mFactor -= std::floor(mFactor);
            mAmountPerDelta = -mAmountPerDelta;
        }
    }

    if (style == Style::Once && (duration == 0.0f || mFactor > 1.0f || mFactor < 0.0f)) {
        // Brings an overshoot such as 1.03 back to 1, so the last sample lands exactly on the end.
        mFactor = std::clamp(mFactor, 0.0f, 1.0f);
        Sample(mFactor, true);
        // Switched off before reporting, so a finish callback that plays this tweener again leaves
        // it on.
        enabled(false);
        ReportFinished();
    } else {
        Sample(mFactor, false);
    }
}

void QxTweener::ReportFinished() {
    // A finish reported from within this tweener's own finish callbacks is not reported again.
    if (current == this) return;
    // Kept and put back because a callback may finish another tweener, which reports inside this
    // call.
    QxTweener* before = current;
    current = this;
    onFinished.Raise();
    if (eventReceiver && !callWhenFinished.empty())
        engine::SendMessage(*eventReceiver, callWhenFinished, this);
    current = before;
}

void QxTweener::ResetForBegin(float newDuration, float newDelay) {
    mStarted = false;
    mFactor = 0.0f;
    duration = newDuration;
    // Matches the cached duration to the new one, so amountPerDelta keeps the forward rate set
    // below.
    mDuration = newDuration;
    delay = newDelay;
    mAmountPerDelta = newDuration > 0.0f ? std::fabs(1.0f / newDuration) : 1000.0f;
    style = Style::Once;
    animationCurve = engine::AnimationCurve::Linear01();
    onFinished.Clear();
    eventReceiver = engine::Ref<engine::GameObject>();
    callWhenFinished.clear();
    enabled(true);
}

}  // namespace QxTool
