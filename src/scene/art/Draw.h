#pragma once

#include "platform/Sprite.h"
#include "scene/art/Paint.h"
#include "scene/art/Shape.h"

namespace art {

// Drawing on a picture, anti-aliased: each pixel is covered by how far its centre lies inside the shape's
// edge, and blended over what is already there. Draw back to front: shadow, body, outline, highlight.

void Fill(engine::PixelCanvas& canvas, const Shape& shape, Color color);
void Fill(engine::PixelCanvas& canvas, const Shape& shape, const Paint& paint);
// A line of `width` pixels centred on the outline.
void Stroke(engine::PixelCanvas& canvas, const Shape& shape, float width, Color color);
void Stroke(engine::PixelCanvas& canvas, const Shape& shape, float width, const Paint& paint);
// A soft shadow of the shape moved by `offset`, its edge fading over `blur` pixels each way.
void Shadow(engine::PixelCanvas& canvas, const Shape& shape, Vec2 offset, float blur, Color color);
// A glossy sheen over the upper part of the shape, strongest at the top and gone by the middle, kept a little
// inside the edge so the outline stays crisp.
void Gloss(engine::PixelCanvas& canvas, const Shape& shape, float strength = 0.45f,
           Color tint = Color::White());

}  // namespace art
