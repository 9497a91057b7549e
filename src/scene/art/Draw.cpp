/*
 * Turns a shape's signed distance, negative inside and positive outside, into blended pixels. Each
 * drawing call walks the pixels near the shape's bounds with ForPixels, works out how much of each
 * is covered, and passes that to BlendCovered, which scales the colour's alpha. A shape without a
 * distance function draws nothing.
 */
#include "scene/art/Draw.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {
// A ramp one pixel wide across the edge: a centre 0.5 or more inside gives 1, on the edge 0.5, and
// 0.5 or more outside 0. A distance of -0.2 gives 0.7.
float Coverage(float distance) {
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

float SmoothStep(float e0, float e1, float x) {
    // Equal or reversed edges become a hard step, which also avoids dividing by zero.
    if (e1 <= e0) return x < e0 ? 0.0f : 1.0f;
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Calls fn(x, y, centre) for every pixel of the canvas that `box`, grown by `margin`, touches.
template <class Fn>
void ForPixels(const engine::PixelCanvas& canvas, const Box& box, float margin, Fn&& fn) {
    // Rounds outwards and clips to the canvas; the end values are exclusive. A box wholly off the
    // canvas leaves an empty range, so `fn` is not called.
    int x0 = std::max(0, static_cast<int>(std::floor(box.x - margin)));
    int y0 = std::max(0, static_cast<int>(std::floor(box.y - margin)));
    int x1 = std::min(canvas.width, static_cast<int>(std::ceil(box.x + box.width + margin)));
    int y1 = std::min(canvas.height, static_cast<int>(std::ceil(box.y + box.height + margin)));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            fn(x, y, Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
}

void BlendCovered(engine::PixelCanvas& canvas, int x, int y, Color c, float coverage) {
    if (coverage <= 0.0f) return;
    c.a *= coverage;
    canvas.Blend(x, y, c);
}
}  // namespace

void Fill(engine::PixelCanvas& canvas, const Shape& shape, Color color) {
    if (!shape.distance) return;
    // Coverage reaches half a pixel past the outline, so a margin of one pixel loses none of the
    // soft edge.
    ForPixels(canvas, shape.bounds, 1.0f,
              [&](int x, int y, Vec2 p) { BlendCovered(canvas, x, y, color, Coverage(shape.distance(p))); });
}

void Fill(engine::PixelCanvas& canvas, const Shape& shape, const Paint& paint) {
    if (!shape.distance || !paint) return;
    ForPixels(canvas, shape.bounds, 1.0f, [&](int x, int y, Vec2 p) {
        float cov = Coverage(shape.distance(p));
        if (cov > 0.0f) BlendCovered(canvas, x, y, paint(p), cov);
    });
}

void Stroke(engine::PixelCanvas& canvas, const Shape& shape, float width, Color color) {
    Stroke(canvas, shape, width, Solid(color));
}

void Stroke(engine::PixelCanvas& canvas, const Shape& shape, float width, const Paint& paint) {
    if (!shape.distance || !paint || width <= 0.0f) return;
    const float half = width * 0.5f;
    ForPixels(canvas, shape.bounds, half + 1.0f, [&](int x, int y, Vec2 p) {
        // The distance to the outline counts the same on both sides. With width 4, a centre 1.8
        // from the outline gives 1.8 - 2 = -0.2 and so 0.7 coverage.
        float cov = Coverage(std::fabs(shape.distance(p)) - half);
        if (cov > 0.0f) BlendCovered(canvas, x, y, paint(p), cov);
    });
}

void Shadow(engine::PixelCanvas& canvas, const Shape& shape, Vec2 offset, float blur, Color color) {
    if (!shape.distance) return;
    blur = std::max(blur, 0.5f);
    Box moved{shape.bounds.x + offset.x, shape.bounds.y + offset.y, shape.bounds.width, shape.bounds.height};
    ForPixels(canvas, moved, blur + 1.0f, [&](int x, int y, Vec2 p) {
        // Asking for the distance at `p - offset` moves the shape by `+offset`. With blur 6 the
        // shadow is full 6 pixels inside the moved edge, half on it and gone 6 pixels outside.
        float d = shape.distance(p - offset);
        BlendCovered(canvas, x, y, color, 1.0f - SmoothStep(-blur, blur, d));
    });
}

void Gloss(engine::PixelCanvas& canvas, const Shape& shape, float strength, Color tint) {
    if (!shape.distance || strength <= 0.0f) return;
    const Box& b = shape.bounds;
    // For a shape 100 x 100 the sheen keeps 6 pixels off the edge and reaches 55 rows down. The
    // fade is squared, so halfway down that reach a quarter of the strength is left.
    const float inset = std::max(1.0f, std::min(b.width, b.height) * 0.06f);
    const float reach = std::max(b.height * 0.55f, 1.0f);
    ForPixels(canvas, b, 0.0f, [&](int x, int y, Vec2 p) {
        float t = (p.y - b.y) / reach;
        if (t >= 1.0f) return;
        float fade = (1.0f - t) * (1.0f - t);
        float cov = Coverage(shape.distance(p) + inset);
        BlendCovered(canvas, x, y, WithAlpha(tint, tint.a * strength * fade), cov);
    });
}

}  // namespace art
