/*
 * Places pictures by local position, where uikit::Box uses anchors, and leaves the sprite, its
 * slicing and the tap setting to uikit::AddImage.
 */
#include "scene/kit/SceneKit.h"

#include "platform/Image.h"
#include "platform/Scene.h"
#include "scene/kit/UiKit.h"

namespace kit {

engine::Image* Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                       engine::Vec2 size, engine::Vec3 at, engine::Color color) {
    engine::GameObject* go = parent.scene().CreateUI(name, &parent);
    go->sizeDelta(size);
    go->localPosition(at);
    return uikit::AddImage(*go, sprite, color);
}

}  // namespace kit
