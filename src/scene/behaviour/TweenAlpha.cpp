/*
 * The canvas group's alpha is the tween's value, so one number fades the whole subtree.
 */
#include "scene/behaviour/TweenAlpha.h"

#include "platform/CanvasGroup.h"
#include "platform/GameObject.h"

engine::CanvasGroup* TweenAlpha::group() {
    // Looked up or added on first use, then kept for the calls made each frame.
    if (!mGroup) {
        engine::CanvasGroup* g = GetComponent<engine::CanvasGroup>();
        if (!g) g = gameObject().AddComponent<engine::CanvasGroup>();
        mGroup = engine::Ref<engine::CanvasGroup>(g);
    }
    return mGroup.get();
}

float TweenAlpha::value() {
    return group()->alpha;
}

void TweenAlpha::value(float v) {
    group()->alpha = v;
}

TweenAlpha* TweenAlpha::Begin(engine::GameObject& go, float duration, float alpha) {
    TweenAlpha* comp = QxTweener::Begin<TweenAlpha>(go, duration);
    // Starting from the present alpha lets a fade begun midway through another go on without a
    // jump.
    comp->from = comp->value();
    comp->to = alpha;
    comp->EndAtOnceWhenInstant(duration);
    return comp;
}
