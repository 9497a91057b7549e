#include "platform/CanvasScaler.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Screen.h"

namespace engine {

void CanvasScaler::Refresh() {
    GameObject& go = gameObject();
    go.MakeUI();
    // Nothing to do while the screen and the settings stay as they were at the last fit.
    const Fit fit{Screen::width(), Screen::height(), mReference, matchWidthOrHeight, expand};
    if (fit == mFit && go.sizeDelta() == mSize) return;
    mFit = fit;
    float sw = static_cast<float>(Screen::width());
    float sh = static_cast<float>(Screen::height());
    float rw = mReference.x > 0 ? mReference.x : 1.0f;
    float rh = mReference.y > 0 ? mReference.y : 1.0f;
    // Logarithmic blend between matching width and matching height.
    float logW = std::log2(sw / rw);
    float logH = std::log2(sh / rh);
    float scale =
        expand ? std::fmin(sw / rw, sh / rh) : std::exp2(logW + (logH - logW) * Clamp01(matchWidthOrHeight));
    if (!(scale > 0.0f)) scale = 1.0f;
    Vec2 size{sw / scale, sh / scale};
    mSize = size;
    if (scale != mScale || go.sizeDelta() != size) {
        mScale = scale;
        go.anchors({0.5f, 0.5f}, {0.5f, 0.5f});
        go.pivot({0.5f, 0.5f});
        go.sizeDelta(size);
        go.localScale({scale, scale, 1.0f});
        go.localPosition({sw * 0.5f, sh * 0.5f, 0.0f});
    }
}

}  // namespace engine
