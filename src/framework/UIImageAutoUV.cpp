#include "framework/UIImageAutoUV.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Time.h"

namespace QxTool {

void UIImageAutoUV::Start() {
    if (!image) image = engine::Ref<engine::Image>(GetComponent<engine::Image>());
}

void UIImageAutoUV::Update() {
    engine::Image* img = image.get();
    if (!img) return;
    const float dt = engine::Time::deltaTime();
    engine::Vec2 o = img->textureOffset;
    // Kept within one picture: the offset wraps round anyway, and small numbers keep their precision.
    o.x = std::fmod(o.x + speedX * dt, 1.0f);
    o.y = std::fmod(o.y + speedY * dt, 1.0f);
    img->textureOffset = o;
}

}  // namespace QxTool
