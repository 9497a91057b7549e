#pragma once

#include <functional>

#include "platform/Math.h"

namespace art {

using engine::Color;
using engine::Vec2;

// What fills a shape at a point of the picture (canvas pixels, y down).
using Paint = std::function<Color(Vec2)>;

Paint Solid(Color color);
// From `top` at row `yTop` to `bottom` at row `yBottom`, held flat beyond them.
Paint VerticalGradient(float yTop, float yBottom, Color top, Color bottom);
// From `inner` at the centre to `outer` at `radius` and beyond.
Paint RadialGradient(Vec2 centre, float radius, Color inner, Color outer);

// The colour moved towards white or black by `amount` (0 to 1), alpha kept: shades of one palette colour.
Color Lighter(Color c, float amount);
Color Darker(Color c, float amount);
Color WithAlpha(Color c, float alpha);

}  // namespace art
