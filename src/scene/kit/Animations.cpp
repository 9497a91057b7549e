/*
 * Builds clips whose sample functions set scale, position and alpha from the time t alone. No
 * state is kept between frames, so any moment can be sampled directly. The settings are captured
 * by value because the functions outlive the call that made them.
 */
#include "scene/kit/Animations.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace anim {

namespace {
constexpr float kPi = 3.14159265f;
}

// Overwrites the alpha of images and texts through the whole subtree instead of multiplying it, so
// differences between their own alphas are lost.
void SetAlpha(engine::GameObject& go, float alpha) {
    if (auto* img = go.GetComponent<engine::Image>()) {
        engine::Color c = img->color();
        c.a = alpha;
        img->color(c);
    }
    if (auto* txt = go.GetComponent<engine::Text>()) {
        engine::Color c = txt->color();
        c.a = alpha;
        txt->color(c);
    }
    for (size_t i = 0; i < go.childCount(); ++i)
        SetAlpha(*go.GetChild(i), alpha);
}

engine::AnimationClip Fade(float seconds) {
    engine::AnimationClip clip;
    clip.length = seconds;
    clip.sample = [seconds](engine::GameObject& go, float t) {
        // The blink speeds up from 2 to 8 per second; the last moment is fully shown so a reused element
        // starts visible.
        float k = seconds > 0 ? t / seconds : 1.0f;
        float freq = 2.0f + 6.0f * k;
        // The cosine is mapped to the range 0.35 to 1, and starts at 1 when t is 0.
        float a = t >= seconds ? 1.0f : 0.35f + 0.65f * (0.5f + 0.5f * std::cos(2.0f * kPi * freq * t));
        SetAlpha(go, a);
    };
    // A clip left midway may stand as low as 0.35, so this brings back full alpha.
    clip.reset = [](engine::GameObject& go) { SetAlpha(go, 1.0f); };
    return clip;
}

engine::AnimationClip Pop(float seconds, float from) {
    engine::AnimationClip clip;
    clip.length = seconds;
    clip.sample = [seconds, from](engine::GameObject& go, float t) {
        // The curve below gives `from` at k = 0 and exactly 1 at k = 1. It passes 1 on the way: at
        // k = 0.5 its factor is 1 - 0.275 + 0.3 = 1.025.
        float k = seconds > 0 ? engine::Clamp01(t / seconds) : 1.0f;
        // Ease out with a little overshoot.
        float s =
            from + (1.0f - from) * (1.0f + 2.2f * std::pow(k - 1.0f, 3.0f) + 1.2f * std::pow(k - 1.0f, 2.0f));
        go.localScale({s, s, 1.0f});
    };
    return clip;
}

engine::AnimationClip RiseAndFade(float seconds, float rise) {
    engine::AnimationClip clip;
    clip.length = seconds;
    clip.sample = [seconds, rise](engine::GameObject& go, float t) {
        float k = seconds > 0 ? engine::Clamp01(t / seconds) : 1.0f;
        // The first child moves, not the object itself, so the place the object was given stays
        // untouched.
        if (go.childCount() > 0) {
            engine::GameObject* c = go.GetChild(0);
            c->localPosition({0.0f, rise * (1.0f - (1.0f - k) * (1.0f - k)), 0.0f});
        }
        // Opaque for the first 60 percent, then a straight fade: k = 0.8 gives 0.5.
        SetAlpha(go, k < 0.6f ? 1.0f : 1.0f - (k - 0.6f) / 0.4f);
    };
    return clip;
}

engine::AnimationClip PopupTip(float seconds, float rise) {
    engine::AnimationClip clip;
    clip.length = seconds;
    clip.sample = [seconds, rise](engine::GameObject& go, float t) {
        const float in = 0.2f, out = 0.45f;  // seconds of the way in and out
        float y = 0.0f, alpha = 1.0f;
        if (t < in) {
            float k = t / in;
            alpha = k;
            y = -rise * (1.0f - k) * (1.0f - k);
        } else if (t > seconds - out) {
            float k = engine::Clamp01((t - (seconds - out)) / out);
            alpha = 1.0f - k;
            y = rise * k * k;
        }
        if (go.childCount() > 0) go.GetChild(0)->localPosition({0.0f, y, 0.0f});
        SetAlpha(go, alpha);
    };
    return clip;
}

engine::AnimationClip Burst(float seconds, float toScale) {
    engine::AnimationClip clip;
    clip.length = seconds;
    clip.sample = [seconds, toScale](engine::GameObject& go, float t) {
        float k = seconds > 0 ? engine::Clamp01(t / seconds) : 1.0f;
        // Grows fast and then slows: with toScale 2, k = 0.5 already gives 0.4 + 1.6 * 0.75 = 1.6.
        float s = 0.4f + (toScale - 0.4f) * (1.0f - (1.0f - k) * (1.0f - k));
        go.localScale({s, s, 1.0f});
        SetAlpha(go, 1.0f - k);
    };
    return clip;
}

engine::AnimationClip Shake(float seconds, float amplitude) {
    engine::AnimationClip clip;
    clip.length = seconds;
    clip.sample = [seconds, amplitude](engine::GameObject& go, float t) {
        float k = seconds > 0 ? engine::Clamp01(t / seconds) : 1.0f;
        float a = amplitude * (1.0f - k);
        // The offset replaces the local position, so the object must rest at its parent's origin.
        // The amplitude falls to 0 by the end, which leaves it there.
        go.localPosition({a * std::sin(t * 90.0f), a * std::cos(t * 70.0f), 0.0f});
    };
    return clip;
}

}  // namespace anim
