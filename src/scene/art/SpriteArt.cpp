/*
 * Packs a picture's size, insets and paint callback into an engine::Sprite and later runs that
 * callback on a fresh canvas to get the pixels.
 */
#include "scene/art/SpriteArt.h"

#include <algorithm>
#include <utility>

namespace art {

const engine::Sprite* RegisterSprite(std::string name, int width, int height, Painter paint, Border border) {
    engine::Sprite sprite;
    sprite.name = std::move(name);
    sprite.width = std::max(width, 1);
    sprite.height = std::max(height, 1);
    sprite.border[0] = border.left;
    sprite.border[1] = border.bottom;
    sprite.border[2] = border.right;
    sprite.border[3] = border.top;
    sprite.paint = std::move(paint);
    return engine::Sprites::Register(std::move(sprite));
}

engine::PixelCanvas Rasterise(const engine::Sprite& sprite) {
    engine::PixelCanvas canvas(std::max(sprite.width, 1), std::max(sprite.height, 1));
    // A sprite without a painter leaves the canvas as it was constructed.
    if (sprite.paint) sprite.paint(canvas);
    return canvas;
}

}  // namespace art
