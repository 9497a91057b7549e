/*
 * Blends an object's world position, local scale and rotation towards a target object. Both ends
 * are read again on each update, so a moving target or start object is followed while the tween
 * runs.
 */
#include "framework/TweenTransform.h"

#include "framework/TweenRotation.h"

namespace QxTool {

void TweenTransform::OnUpdate(float factor, bool isFinished) {
    engine::GameObject* target = to.get();
    if (!target) return;
    engine::GameObject& self = gameObject();
    // The object's own pose is stored before the first write below; reading it later would blend
    // from an already moved pose. It is stored even when a start object is set, and serves if that
    // reference becomes empty.
    if (!mCached) {
        mCached = true;
        mPos = self.position();
        mRot = self.rotation();
        mScale = self.localScale();
    }
    const engine::GameObject* start = from.get();
    const engine::Vec3 pos = start ? start->position() : mPos;
    const engine::Vec3 scale = start ? start->localScale() : mScale;
    const float rot = start ? start->rotation() : mRot;
    self.position(pos * (1.0f - factor) + target->position() * factor);
    self.localScale(scale * (1.0f - factor) + target->localScale() * factor);
    self.rotation(LerpAngle(rot, target->rotation(), factor));
    if (parentWhenFinished && isFinished) self.SetParent(target);
}

// A null start makes the run begin at the object's own pose.
TweenTransform* TweenTransform::Begin(engine::GameObject& go, float duration, engine::GameObject* to) {
    return Begin(go, duration, nullptr, to);
}

TweenTransform* TweenTransform::Begin(engine::GameObject& go, float duration, engine::GameObject* from,
                                      engine::GameObject* to) {
    TweenTransform* comp = QxTweener::Begin<TweenTransform>(go, duration);
    comp->from = engine::Ref<engine::GameObject>(from);
    comp->to = engine::Ref<engine::GameObject>(to);
    comp->mCached = false;  // a new run starts from where the object is now
    comp->EndAtOnceWhenInstant(duration);
    return comp;
}

}  // namespace QxTool
