#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace engine {

// An RGBA picture in memory, row 0 at the top; what sprite painters draw into.
struct PixelCanvas {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB

    PixelCanvas() = default;
    PixelCanvas(int w, int h)
        : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0) {}
    uint32_t Get(int x, int y) const;
    void Set(int x, int y, Color c);
    // Alpha-blends `c` over the pixel.
    void Blend(int x, int y, Color c);
};

uint32_t PackColor(Color c);
// Fully transparent pixels take their neighbours' colour (alpha stays 0): smooth scaling mixes in the colour
// of the clear pixels around a shape, and black there would leave a dark fringe. Done once on every painted
// sprite before a backend turns it into a texture.
void BleedIntoClear(PixelCanvas& canvas);
Color UnpackColor(uint32_t argb);

// A named picture. Pictures are drawn by code: `paint` fills a canvas of the sprite's pixel size once, when a
// backend first needs it. `border` gives nine-slice insets in pixels (left, bottom, right, top) or zeros.
struct Sprite {
    std::string name;
    int width = 128;
    int height = 128;
    float border[4] = {0, 0, 0, 0};
    std::function<void(PixelCanvas&)> paint;
    // New for every registration, so that a backend's texture cache tells a replaced picture from the old one
    // even when it reuses the old one's memory (a colour change that registers the pictures again).
    uint64_t serial = 0;
};

// The registry of pictures by name.
class Sprites {
  public:
    static const Sprite* Register(Sprite sprite);
    static const Sprite* Get(const std::string& name);
    static size_t Count();
    // Every registered picture, by name.
    static std::vector<const Sprite*> All();
};

}  // namespace engine
