#include "scene/kit/SceneKit.h"

#include "platform/Image.h"
#include "platform/Scene.h"
#include "platform/Sprite.h"
#include "platform/Text.h"

namespace kit {

engine::Image* Picture(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                       engine::Vec2 size, engine::Vec3 at, engine::Color color) {
    engine::GameObject* go = parent.scene().CreateUI(name, &parent);
    go->sizeDelta(size);
    go->localPosition(at);
    auto* img = go->AddComponent<engine::Image>();
    if (!sprite.empty()) img->sprite(engine::Sprites::Get(sprite));
    img->color(color);
    img->raycastTarget = false;
    return img;
}

engine::Text* Label(engine::GameObject& parent, const std::string& name, engine::Vec2 size, int fontSize,
                    engine::Color color, engine::Vec3 at) {
    engine::GameObject* go = parent.scene().CreateUI(name, &parent);
    go->sizeDelta(size);
    go->localPosition(at);
    auto* txt = go->AddComponent<engine::Text>();
    txt->fontSize = fontSize;
    txt->color(color);
    return txt;
}

}  // namespace kit
