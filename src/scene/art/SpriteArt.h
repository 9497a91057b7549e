#pragma once

#include <functional>
#include <string>

#include "platform/Sprite.h"

namespace art {

// Nine-slice insets of a picture in pixels, as engine::Sprite keeps them.
struct Border {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
};

using Painter = std::function<void(engine::PixelCanvas&)>;

// Registers a picture of `width` x `height` pixels under `name`; `paint` draws it when a backend first needs
// it. A picture registered again under the same name replaces the old one.
const engine::Sprite* RegisterSprite(std::string name, int width, int height, Painter paint,
                                     Border border = {});

// The picture drawn into a canvas of its size: what a backend does once per sprite.
engine::PixelCanvas Rasterise(const engine::Sprite& sprite);

}  // namespace art
