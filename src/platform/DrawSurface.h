#pragma once

#include <string>

#include "platform/Math.h"
#include "platform/RectTransform.h"
#include "platform/TextStyle.h"

namespace engine {

struct Sprite;

// Where an object draws: its world rectangle (sizes made positive, mirroring kept as flips), turned by
// `angle` degrees counter-clockwise about `pivot`. World coordinates are output pixels with y up.
struct Placement {
    Rect rect;
    bool flipX = false;
    bool flipY = false;
    Vec2 pivot;
    float angle = 0.0f;
    bool operator==(const Placement&) const = default;
};

// A part of a picture, in its pixels (rows from the top).
struct PictureRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PictureRect&) const = default;
};

// A text a surface has set, ready to draw: its picture's size and the padding around the text's own box.
struct SetText {
    int width = 0;
    int height = 0;
    int pad = 0;
    // The surface's own handle on the set picture.
    const void* picture = nullptr;
    bool operator==(const SetText&) const = default;
};

// What a backend draws on, piece by piece, for SceneDrawer. Every piece is a part `dst` of its placement's
// rectangle in unmirrored world space; the surface mirrors it inside the rectangle, turns it about the pivot
// and turns y the way its output counts it.
class DrawSurface {
  public:
    virtual ~DrawSurface() = default;
    // The part `src` of the sprite's picture, multiplied by `tint`. False when the sprite has no picture that
    // can be drawn (nothing more of it is asked for).
    virtual bool DrawSprite(const Sprite& sprite, PictureRect src, Rect dst, const Placement& at,
                            Color tint) = 0;
    // A flat colour.
    virtual void Fill(Rect dst, const Placement& at, Color color) = 0;
    // Sets `text` in `style` (kept while it is drawn often); false when there is nothing to draw.
    virtual bool Set(const std::string& text, const TextStyle& style, SetText& out) = 0;
    // Draws the part `src` (in the set picture's pixels, rows from the top) of a text that Set answered, in
    // `color` (outlined text carries its colours and takes only the alpha).
    virtual void DrawText(const SetText& text, PictureRect src, Color color, Rect dst,
                          const Placement& at) = 0;
    // True when the part `src` of the sprite's picture has no see-through pixel (as far as the surface
    // knows): a piece of it that covers the whole output hides everything drawn before it.
    virtual bool Opaque(const Sprite&, PictureRect) { return false; }
};

}  // namespace engine
