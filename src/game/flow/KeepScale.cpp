/*
 * Undoes the root's scaling on activation by rewriting the local scale; only the topmost ancestor
 * is considered, not the parents between.
 */
#include "game/flow/KeepScale.h"

#include "platform/GameObject.h"

void KeepScale::RecordScale() {
    lossyScale = gameObject().lossyScale();
}

void KeepScale::OnEnable() {
    engine::GameObject& go = gameObject();
    const engine::GameObject* root = &go;
    while (root->parent())
        root = root->parent();
    if (root == &go) return;
    const engine::Vec3 r = root->localScale();
    engine::Vec3 local = go.localScale();
    auto keep = [](float rootAxis, float want, float& axis) {
        // A root axis of 0.5 with 1 wanted gives 2; a zero axis is skipped to avoid dividing by
        // it.
        if (rootAxis != want && rootAxis != 0.0f) axis = want / rootAxis;
    };
    keep(r.x, lossyScale.x, local.x);
    keep(r.y, lossyScale.y, local.y);
    keep(r.z, lossyScale.z, local.z);
    go.localScale(local);
}
