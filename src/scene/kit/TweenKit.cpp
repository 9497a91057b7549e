/*
 * Attaches motions to objects as components: tweens that start switched off, a play-tween that
 * runs those of its group, and a trigger that plays it when the object is enabled. Motions of
 * position work out their ends just before each show, while motions of scale keep the size found
 * when they were built. Set an object's place and scale before adding motions to it, since both
 * are read at that moment.
 */
#include "scene/kit/TweenKit.h"

#include <functional>
#include <utility>

#include "framework/QxPlayTween.h"
#include "framework/TweenPosition.h"
#include "framework/TweenScale.h"
#include "platform/AnimationCurve.h"
#include "platform/Button.h"
#include "platform/GameObject.h"
#include "scene/behaviour/PlayTweenOnEnable.h"
#include "scene/behaviour/PressReaction.h"
#include "scene/behaviour/TweenAlpha.h"

using engine::GameObject;
using engine::Vec3;

namespace motion {

namespace {
// Past the end and back: what makes a motion feel springy rather than mechanical.
engine::AnimationCurve Overshoot() {
    // Each key is time, value, slope in and slope out. The value 1.08 at 70% of the time carries a
    // slide from 400 units away 32 units past its place before it settles.
    return engine::AnimationCurve{
        {0.0f, 0.0f, 0.0f, 2.2f}, {0.7f, 1.08f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
}

// Swings twice: up to 1.22 of full size at 55% of the time, down to 0.94 at 80%, then to 1.
engine::AnimationCurve PopCurve() {
    return engine::AnimationCurve{{0.0f, 0.0f, 0.0f, 3.0f},
                                  {0.55f, 1.22f, 0.0f, 0.0f},
                                  {0.8f, 0.94f, 0.0f, 0.0f},
                                  {1.0f, 1.0f, 0.0f, 0.0f}};
}

// A tweener of `group` on `go`, off until a play-tween plays it.
template <class T>
T* AddTween(GameObject& go, int group, float seconds, float delay) {
    T* tw = go.AddComponent<T>();
    tw->tweenGroup = group;
    tw->duration = seconds;
    tw->delay = delay;
    tw->enabled(false);
    return tw;
}

// The group must be the one given to AddTween, as it is what ties the tweens to this play-tween.
// `prepare` may be left empty when the ends of the motion are fixed.
QxTool::QxPlayTween* AddPlay(GameObject& go, int group, std::function<void()> prepare = {}) {
    auto* play = go.AddComponent<QxTool::QxPlayTween>();
    play->tweenTarget = engine::Ref<GameObject>(&go);
    play->tweenGroup = group;
    play->resetOnPlay = true;
    auto* trigger = go.AddComponent<PlayTweenOnEnable>();
    trigger->play = engine::Ref<QxTool::QxPlayTween>(play);
    trigger->prepare = std::move(prepare);
    return play;
}

// Where the object stands in its parent now, by its layout: for a user-interface object its anchored
// place, which follows the screen's size.
std::function<Vec3()> RestPosition(GameObject& go) {
    engine::Ref<GameObject> ref(&go);
    if (!go.isUI()) {
        const Vec3 rest = go.localPosition();
        return [rest] { return rest; };
    }
    // The anchored place is remembered now, while the object is at rest. Later, local minus
    // anchored position gives the anchor's point even in mid-slide: with a rest of 20, an anchored
    // y of -380 and a local y of -280, the result is 100 + 20 = 120.
    const engine::Vec2 anchored = go.anchoredPosition();
    return [ref, anchored] {
        GameObject* g = ref.get();
        if (!g) return Vec3{};
        const Vec3 now = g->localPosition();
        const engine::Vec2 a = g->anchoredPosition();
        return Vec3{now.x - a.x + anchored.x, now.y - a.y + anchored.y, now.z};
    };
}
}  // namespace

QxTool::QxPlayTween* SlideIn(GameObject& go, Vec3 offset, float seconds, float delay) {
    auto* tw = AddTween<QxTool::TweenPosition>(go, kSlideGroup, seconds, delay);
    tw->animationCurve = Overshoot();
    engine::Ref<QxTool::TweenPosition> ref(tw);
    auto rest = RestPosition(go);
    // The ends are filled in here at each show, so a changed layout is followed; if the tween is
    // gone, nothing is done.
    return AddPlay(go, kSlideGroup, [ref, rest, offset] {
        if (!ref) return;
        ref->to = rest();
        ref->from = ref->to + offset;
    });
}

QxTool::QxPlayTween* ScaleIn(GameObject& go, float from, float seconds, float delay) {
    auto* tw = AddTween<QxTool::TweenScale>(go, kScaleGroup, seconds, delay);
    tw->to = go.localScale();
    tw->from = tw->to * from;
    tw->animationCurve = Overshoot();
    return AddPlay(go, kScaleGroup);
}

QxTool::QxPlayTween* Pop(GameObject& go, float seconds, float delay) {
    auto* tw = AddTween<QxTool::TweenScale>(go, kPopGroup, seconds, delay);
    tw->to = go.localScale();
    // Only x and y start from nothing; z keeps its value throughout.
    tw->from = {0.0f, 0.0f, tw->to.z};
    tw->animationCurve = PopCurve();
    return AddPlay(go, kPopGroup);
}

QxTool::QxPlayTween* RiseAndFade(GameObject& go, float rise, float seconds) {
    auto* up = AddTween<QxTool::TweenPosition>(go, kRiseGroup, seconds, 0.0f);
    up->method = QxTool::QxTweener::Method::EaseOut;
    // For 1.6 seconds the fade waits about 1.07 and lasts about 0.53, so it ends together with the
    // rise.
    auto* fade = AddTween<TweenAlpha>(go, kRiseGroup, seconds / 3.0f, seconds * 2.0f / 3.0f);
    fade->from = 1.0f;
    fade->to = 0.0f;
    engine::Ref<QxTool::TweenPosition> ref(up);
    auto rest = RestPosition(go);
    auto* play = AddPlay(go, kRiseGroup, [ref, rest, rise] {
        if (!ref) return;
        ref->from = rest();
        ref->to = ref->from + Vec3{0.0f, rise, 0.0f};
    });
    // Switching the object off at the end also readies it: the next time it is switched on, the
    // trigger plays the tip again.
    play->disableWhenFinished = QxTool::DisableCondition::DisableAfterForward;
    return play;
}

QxTool::QxPlayTween* FadeOut(GameObject& go, float seconds, float delay, bool onGameTime) {
    auto* fade = AddTween<TweenAlpha>(go, kFadeGroup, seconds, delay);
    fade->from = 1.0f;
    fade->to = 0.0f;
    fade->ignoreTimeScale = !onGameTime;
    return AddPlay(go, kFadeGroup);
}

// No play-tween here: the component drives the tween itself, from the resting scale to the pressed
// one. The leading :: below is needed because this function hides the class of the same name.
void PressReaction(engine::Button& button, float pressedScale) {
    GameObject& go = button.gameObject();
    auto* tw = AddTween<QxTool::TweenScale>(go, kPressGroup, 0.08f, 0.0f);
    tw->from = go.localScale();
    tw->to = tw->from * pressedScale;
    tw->method = QxTool::QxTweener::Method::EaseOut;
    auto* reaction = go.AddComponent<::PressReaction>();
    reaction->button = engine::Ref<engine::Button>(&button);
    reaction->tween = engine::Ref<QxTool::TweenScale>(tw);
}

void Hide(QxTool::QxPlayTween* play) {
    if (!play) return;
    // The setting stays on the play-tween afterwards but acts only on backward play, so a later
    // show leaves the object on. On RiseAndFade's play-tween it would replace the switching off
    // after the rise.
    play->disableWhenFinished = QxTool::DisableCondition::DisableAfterReverse;
    play->Play(false);
}

}  // namespace motion
