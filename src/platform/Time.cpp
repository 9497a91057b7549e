/*
 * Keeps the game's clock in one static state that the accessors read. BeginFrame moves it forward,
 * so the deltas and totals stay the same until the next call. A time scale set in mid-frame
 * therefore first shows in the following frame's delta.
 */
#include "platform/Time.h"

#include "platform/Statics.h"

namespace engine {

namespace {
struct TimeState {
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    int frameCount = 0;
    float timeScale = 1.0f;
    int targetFrameRate = 60;
    int playSpeed = 1;
};

TimeState& State() {
    static TimeState state;
    ENGINE_REGISTER_STATIC_RESET([] { State() = TimeState{}; });
    return state;
}
}  // namespace

float Time::deltaTime() {
    return State().delta;
}
float Time::unscaledDeltaTime() {
    return State().unscaledDelta;
}
float Time::time() {
    // The totals are summed as doubles and narrowed only here: a float sum would lose more and
    // more of each small delta as it grows.
    return static_cast<float>(State().time);
}
float Time::unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
int Time::frameCount() {
    return State().frameCount;
}

float Time::timeScale() {
    return State().timeScale;
}
void Time::timeScale(float value) {
    State().timeScale = value < 0.0f ? 0.0f : value;
}

int Time::targetFrameRate() {
    return State().targetFrameRate;
}
void Time::targetFrameRate(int fps) {
    State().targetFrameRate = fps < 1 ? 60 : fps;
}
float Time::fixedFrameTime() {
    return 1.0f / static_cast<float>(State().targetFrameRate);
}

int Time::playSpeed() {
    return State().playSpeed;
}
void Time::playSpeed(int frames) {
    State().playSpeed = frames > 1 ? frames : 1;
}

void Time::BeginFrame(float unscaledSeconds) {
    TimeState& s = State();
    s.unscaledDelta = unscaledSeconds;
    // With 0.02 seconds and a time scale of 0.5, delta is 0.01.
    s.delta = unscaledSeconds * s.timeScale;
    s.unscaledTime += unscaledSeconds;
    s.time += s.delta;
    ++s.frameCount;
}

}  // namespace engine
