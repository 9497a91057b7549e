#pragma once

#include "platform/GameObject.h"
#include "platform/Scene.h"

namespace QxTool {

// Scene-tree helpers: copy a template under a parent and normalise its placement, switch objects on and off,
// set a layer on a whole subtree.
class QxTools {
  public:
    // A new empty object under `parent` (a user-interface child for a user-interface parent), placed at the
    // parent's origin with the parent's layer.
    static engine::GameObject* AddSceneObj(engine::GameObject* parent);
    // A copy of `templateObject` under `parent`: local position zero, no rotation, unit scale unless
    // `isPreSize`, and the parent's layer on the whole copy when `isChangeLayer`.
    static engine::GameObject* AddSceneObj(engine::GameObject* parent,
                                           const engine::GameObject& templateObject,
                                           bool isChangeLayer = true, bool isPreSize = false);
    // The T component of a copy of `templateComponent`'s object, placed as above.
    template <class T>
    static T* AddChild(engine::GameObject* parent, const T& templateComponent, bool isChangeLayer = true,
                       bool isPreSize = false) {
        engine::GameObject* copy =
            AddSceneObj(parent, templateComponent.gameObject(), isChangeLayer, isPreSize);
        return copy ? copy->GetComponent<T>() : nullptr;
    }
    // A sibling copy: AddChild under the template's own parent.
    template <class T>
    static T* AddChildByClone(const T& templateComponent, bool isChangeLayer = true, bool isPreSize = false) {
        return AddChild<T>(templateComponent.gameObject().parent(), templateComponent, isChangeLayer,
                           isPreSize);
    }
    static void SetActive(engine::GameObject* obj, bool state);
    // False for an absent object; else whether it and all its ancestors are active.
    static bool GetActive(const engine::GameObject* obj);
    static void SetLayer(engine::GameObject* obj, int layer);
};

}  // namespace QxTool
