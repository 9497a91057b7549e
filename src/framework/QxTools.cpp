/*
 * Creates or copies objects and gives them a known placement under a parent. Both AddSceneObj
 * forms make the object first and then reset its local transform; the parent's layer goes on
 * through SetLayer, which walks the whole subtree. The object arguments of the switching and layer
 * helpers may be null.
 */
#include "framework/QxTools.h"

namespace QxTool {

engine::GameObject* QxTools::AddSceneObj(engine::GameObject* parent) {
    // Without a parent the object goes to the active scene and keeps the transform and layer it
    // was created with.
    engine::Scene& scene = parent ? parent->scene() : engine::Scene::Active();
    engine::GameObject* go =
        parent && parent->isUI() ? scene.CreateUI("GameObject", parent) : scene.Create("GameObject", parent);
    if (parent) {
        go->localPosition({});
        go->localRotation(0.0f);
        go->localScale({1, 1, 1});
        SetLayer(go, parent->layer());
    }
    return go;
}

engine::GameObject* QxTools::AddSceneObj(engine::GameObject* parent, const engine::GameObject& templateObject,
                                         bool isChangeLayer, bool isPreSize) {
    engine::Scene& scene = templateObject.scene();
    // The copy is made at the root, then attached: it wakes up before it is placed, as a fresh copy does.
    engine::GameObject* copy = scene.Instantiate(templateObject, nullptr);
    if (!parent) return copy;
    if (copy->isUI()) {
        copy->SetParent(parent, true);
        // Taken from the template again once the parent is set, before the local position is
        // zeroed.
        copy->offsetMin(templateObject.offsetMin());
        copy->offsetMax(templateObject.offsetMax());
    } else {
        copy->SetParent(parent, true);
    }
    copy->localPosition({});
    copy->localRotation(0.0f);
    if (!isPreSize) copy->localScale({1, 1, 1});
    if (isChangeLayer) SetLayer(copy, parent->layer());
    return copy;
}

void QxTools::SetActive(engine::GameObject* obj, bool state) {
    if (obj) obj->SetActive(state);
}

bool QxTools::GetActive(const engine::GameObject* obj) {
    return obj && obj->activeInHierarchy();
}

// Depth first, so children at every level get the layer, inactive or not.
void QxTools::SetLayer(engine::GameObject* obj, int layer) {
    if (!obj) return;
    obj->layer(layer);
    for (size_t i = 0; i < obj->childCount(); ++i)
        SetLayer(obj->GetChild(i), layer);
}

}  // namespace QxTool
