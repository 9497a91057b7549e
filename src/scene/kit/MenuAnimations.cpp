/*
 * Builds clips whose pose is worked out by formula from the clip's time. Each sample writes
 * absolute values instead of adding to the last pose, so skipped or repeated frames cause no
 * drift. The resets return to a given place, a scale of 1 or an angle of 0, so the scaling and
 * turning clips suit objects that rest at those values.
 */
#include "scene/kit/MenuAnimations.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Image.h"

namespace menuanim {

namespace {
// One turn in radians: t / period * kTau takes a wave through one whole cycle, so the end of a
// loop meets its start.
constexpr float kTau = 6.2831853f;

// A child that is absent or has no Image is passed over.
void SetImage(engine::GameObject& go, const char* child, bool on) {
    engine::GameObject* c = go.Find(child);
    if (auto* img = c ? c->GetComponent<engine::Image>() : nullptr) img->enabled(on);
}
}  // namespace

engine::AnimationClip Bob(engine::Vec2 rest, float amplitude, float period) {
    engine::AnimationClip clip;
    clip.length = period;
    clip.loop = true;
    clip.sample = [rest, amplitude, period](engine::GameObject& go, float t) {
        go.anchoredPosition({rest.x, rest.y + amplitude * std::sin(t / period * kTau)});
    };
    clip.reset = [rest](engine::GameObject& go) { go.anchoredPosition(rest); };
    return clip;
}

engine::AnimationClip Pulse(float scale, float period) {
    engine::AnimationClip clip;
    clip.length = period;
    clip.loop = true;
    clip.sample = [scale, period](engine::GameObject& go, float t) {
        // k runs 0, 1, 0 over the period: with a scale of 1.2 the size is 1 at the start, 1.2
        // halfway and 1 again at the end.
        const float k = 0.5f - 0.5f * std::cos(t / period * kTau);
        const float s = 1.0f + (scale - 1.0f) * k;
        go.localScale({s, s, 1});
    };
    clip.reset = [](engine::GameObject& go) { go.localScale({1, 1, 1}); };
    return clip;
}

engine::AnimationClip Wobble(float degrees, float period) {
    engine::AnimationClip clip;
    clip.length = period;
    clip.loop = true;
    clip.sample = [degrees, period](engine::GameObject& go, float t) {
        go.localRotation(degrees * std::sin(t / period * kTau));
    };
    clip.reset = [](engine::GameObject& go) { go.localRotation(0.0f); };
    return clip;
}

engine::AnimationClip Shake(float degrees, float period) {
    engine::AnimationClip clip;
    clip.length = period;
    clip.loop = true;
    clip.sample = [degrees, period](engine::GameObject& go, float t) {
        // The first half of the period shakes, dying away; the second rests.
        const float k = t / (period * 0.5f);
        // Three sine cycles fit into k from 0 to 1 while 1 - k shrinks them: for 12 degrees the
        // angle at k = 1/12 is 11. Both factors reach zero at k = 1, so the rest begins without a
        // jump.
        const float a = k < 1.0f ? degrees * (1.0f - k) * std::sin(k * 3.0f * kTau) : 0.0f;
        go.localRotation(a);
        const float s = k < 1.0f ? 1.0f + 0.06f * (1.0f - k) : 1.0f;
        go.localScale({s, s, 1});
    };
    clip.reset = [](engine::GameObject& go) {
        go.localRotation(0.0f);
        go.localScale({1, 1, 1});
    };
    return clip;
}

engine::AnimationClip Spin(float period) {
    engine::AnimationClip clip;
    clip.length = period;
    clip.loop = true;
    clip.sample = [period](engine::GameObject& go, float t) { go.localRotation(-360.0f * t / period); };
    return clip;
}

engine::AnimationClip DotTip() {
    engine::AnimationClip clip;
    clip.length = 0.9f;
    clip.loop = true;
    clip.sample = [](engine::GameObject& go, float t) {
        // DotIdle turns this same image off, so beating has to turn it on again; the reset
        // restores only the scale.
        if (auto* img = go.GetComponent<engine::Image>()) img->enabled(true);
        const float k = 0.5f - 0.5f * std::cos(t / 0.9f * kTau);
        const float s = 1.0f + 0.22f * k;
        go.localScale({s, s, 1});
    };
    clip.reset = [](engine::GameObject& go) { go.localScale({1, 1, 1}); };
    return clip;
}

engine::AnimationClip DotIdle() {
    engine::AnimationClip clip;
    clip.length = 0.01f;
    // The time is ignored, so a single sample is enough to hide the dot.
    clip.sample = [](engine::GameObject& go, float) {
        if (auto* img = go.GetComponent<engine::Image>()) img->enabled(false);
        go.localScale({1, 1, 1});
    };
    return clip;
}

engine::AnimationClip InUse() {
    engine::AnimationClip clip;
    clip.length = 1.6f;
    clip.loop = true;
    clip.sample = [](engine::GameObject& go, float t) {
        SetImage(go, "Ring", true);
        // Swings between 1.01 and 1.07, so the object stays slightly enlarged throughout the
        // state.
        const float s = 1.04f + 0.03f * std::sin(t / 1.6f * kTau);
        go.localScale({s, s, 1});
    };
    clip.reset = [](engine::GameObject& go) {
        SetImage(go, "Ring", false);
        go.localScale({1, 1, 1});
    };
    return clip;
}

}  // namespace menuanim
