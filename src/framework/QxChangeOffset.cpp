#include "framework/QxChangeOffset.h"

#include <cmath>

#include "framework/QxTime.h"
#include "platform/Image.h"
#include "platform/Time.h"

namespace QxTool {

void QxChangeOffset::Start() {
    if (rends.empty()) enabled(false);
}

void QxChangeOffset::Update() {
    if (changeSpeed.x == 0.0f && changeSpeed.y == 0.0f) return;
    const float dt = ignoreTimeScale ? QxTime::deltaTime() : engine::Time::deltaTime();
    const engine::Vec2 step = changeSpeed * dt;
    for (const auto& ref : rends) {
        engine::Image* img = ref.get();
        if (!img || !img->sprite()) continue;
        engine::Vec2 o = img->textureOffset + step;
        // Whole turns change nothing; keeping the offset small keeps it exact over a long run.
        img->textureOffset = {o.x - std::floor(o.x), o.y - std::floor(o.y)};
    }
}

}  // namespace QxTool
