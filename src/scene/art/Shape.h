#pragma once

#include <functional>
#include <vector>

#include "platform/Math.h"

namespace art {

using engine::Vec2;

// A box on a picture in canvas pixels: x to the right, y down from the top row (as engine::PixelCanvas).
struct Box {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    Vec2 centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
    Box Inset(float d) const { return {x + d, y + d, width - 2 * d, height - 2 * d}; }
};

// A shape as a signed distance: pixels from a point to the outline, negative inside. Drawing it anti-aliased
// is then a matter of how far each pixel's centre lies from the edge, whatever the shape.
struct Shape {
    std::function<float(Vec2)> distance;
    // Where the shape can be; drawing looks no further (plus its blur or outline).
    Box bounds;
};

// A rectangle with corners rounded by `radius` (clamped to half the shorter side).
Shape RoundedRect(Box box, float radius);
Shape Circle(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, Vec2 radii);
// A closed polygon through the points in order (either winding); self-crossing ones fill even-odd.
Shape Polygon(std::vector<Vec2> points);
// The same shape grown outwards by `amount` pixels (shrunk for a negative amount), corners rounding.
Shape Grow(Shape shape, float amount);

// Shapes combined: both together, only where both are, the first without the second.
Shape Union(Shape a, Shape b);
Shape Intersect(Shape a, Shape b);
Shape Subtract(Shape a, Shape b);

// Corner points for the polygons the game's pictures use. Angles in degrees, 0 pointing up, clockwise.
std::vector<Vec2> StarPoints(Vec2 centre, float outerRadius, float innerRadius, int tips = 5,
                             float angle = 0.0f);
std::vector<Vec2> TrianglePoints(Vec2 centre, float radius, float angle = 0.0f);
// An arrow inside `box` pointing at `angle` (0 up, 90 right): a head of `headFraction` of its length on a
// shaft `shaftFraction` of its width.
std::vector<Vec2> ArrowPoints(Box box, float angle = 0.0f, float headFraction = 0.5f,
                              float shaftFraction = 0.45f);

}  // namespace art
