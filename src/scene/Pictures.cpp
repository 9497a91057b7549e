/*
 * Draws sprites in code instead of loading image files. A shape is a function giving each point's
 * signed distance to its edge; Paint turns that distance into coverage per pixel, and Fill,
 * FillGradient and Shadow are thin layers over it. Each picture function stacks such calls from
 * back to front, so the order of its lines is the order of the layers. The two public functions
 * hand these painters to engine::Sprites under fixed or given names, with canvas sizes that have
 * to suit the pixel numbers written into the shapes.
 */
#include "scene/Pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/Sprite.h"

using engine::Color;
using engine::PixelCanvas;

namespace {
constexpr float kPi = 3.14159265f;

// Shapes are signed distance functions in pixels (negative inside); painting anti-aliases their edge.
using Sdf = std::function<float(float x, float y)>;

// `hw` and `hh` are half the width and height, `r` the corner radius. The box is shrunk by `r`,
// measured, then grown again by subtracting `r`, which rounds the corners. At the middle of
// Brick's body (hw 56, hh 54, r 18) qx is -38 and qy -36, so the result is -36 - 18 = -54, the
// depth below the nearest edge.
float RoundBox(float x, float y, float cx, float cy, float hw, float hh, float r) {
    float qx = std::fabs(x - cx) - hw + r;
    float qy = std::fabs(y - cy) - hh + r;
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

// A star with `points` tips; the distance is approximate but smooth enough for anti-aliasing.
float StarShape(float x, float y, float cx, float cy, float outer, float inner, int points) {
    // y grows downwards on the canvas, so it is flipped here to make angle 0 point straight up,
    // where the first tip sits.
    float dx = x - cx, dy = cy - y;
    float a = std::atan2(dx, dy);
    float seg = 2.0f * kPi / static_cast<float>(points);
    // Folds the angle into one segment centred on a tip; fabs is allowed because the star mirrors
    // about its vertical axis. `t` then runs from 0 at a tip to 1 in a notch. With 5 points `seg`
    // is 72 degrees: an angle of 36 gives t 1 and the `inner` radius, an angle of 72 gives t 0 and
    // `outer`.
    float local = std::fmod(std::fabs(a) + seg * 0.5f, seg) - seg * 0.5f;
    float t = std::fabs(local) / (seg * 0.5f);
    float edge = outer + (inner - outer) * t;
    return std::hypot(dx, dy) - edge;
}

void Paint(PixelCanvas& c, const Sdf& shape, const std::function<Color(float x, float y)>& colorAt) {
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            // Samples the middle of the pixel, so a straight edge on a whole coordinate falls
            // between two pixels and stays sharp.
            float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            float d = shape(px, py);
            if (d > 1.0f) continue;
            // Coverage fades over one pixel: d of -0.5 or less is full, 0 is half, 0.5 or more is
            // none. The test above only saves work, as the pixels it skips would get 0 here.
            float cover = engine::Clamp01(0.5f - d);
            Color col = colorAt(px, py);
            col.a *= cover;
            c.Blend(x, y, col);
        }
    }
}

void Fill(PixelCanvas& c, const Sdf& shape, Color col) {
    Paint(c, shape, [col](float, float) { return col; });
}

// Top-to-bottom blend from `top` to `bottom` over the canvas height.
void FillGradient(PixelCanvas& c, const Sdf& shape, Color top, Color bottom) {
    // Measured on the canvas, not the shape, so a shape with a margin does not reach the full end
    // colours. The egg, from y 20 to 146 on a canvas 160 high, uses about 0.13 to 0.91 of the
    // blend.
    float h = static_cast<float>(c.height);
    Paint(c, shape, [=](float, float y) { return Color::Lerp(top, bottom, y / h); });
}

Color Hsv(float h, float s, float v, float a = 1.0f) {
    Color c = Color::HSVToRGB(h, s, v);
    c.a = a;
    return c;
}

// The painter is stored in the sprite, not run here, so a lambda passed in has to own what it
// captures; those below capture by value.
void Register(const std::string& name, int w, int h, std::function<void(PixelCanvas&)> paint) {
    engine::Sprite s;
    s.name = name;
    s.width = w;
    s.height = h;
    s.paint = std::move(paint);
    engine::Sprites::Register(std::move(s));
}

// A soft shadow under a shape: the same shape, offset and darkened.
void Shadow(PixelCanvas& c, const Sdf& shape, float dy, float alpha) {
    // Subtracting `dy` from y moves the shape down, and the -1.5 grows it by 1.5 pixels all round.
    // Call this before filling the shape itself, or the shadow darkens it. Brick's body ends at y
    // 116, so its shadow ends at 116 + 6 + 1.5 = 123.5, still inside the canvas of 128.
    Fill(
        c, [&](float x, float y) { return shape(x, y - dy) - 1.5f; }, Color(0, 0, 0, alpha));
}

// ---- board pictures ----

void Brick(PixelCanvas& c) {
    // Drawn light so that the tint of the part's colour scheme shows; a darker base gives depth.
    auto body = [](float x, float y) { return RoundBox(x, y, 64, 62, 56, 54, 18); };
    Shadow(c, body, 6, 0.25f);
    FillGradient(c, body, Color(1, 1, 1), Color(0.82f, 0.82f, 0.82f));
    Fill(
        c, [](float x, float y) { return RoundBox(x, y, 64, 30, 44, 12, 10); }, Color(1, 1, 1, 0.35f));
}

void Food(PixelCanvas& c) {
    auto apple = [](float x, float y) {
        // The min of two distances is the union of the shapes: two circles 24 pixels apart give a
        // body wider than it is high, with a dip at the top.
        return std::min(Circle(x, y, 52, 70, 36), Circle(x, y, 76, 70, 36));
    };
    Shadow(c, apple, 5, 0.2f);
    FillGradient(c, apple, Color(1.0f, 0.42f, 0.38f), Color(0.85f, 0.15f, 0.2f));
    Fill(
        c, [](float x, float y) { return RoundBox(x, y, 66, 28, 4, 12, 3); }, Color(0.45f, 0.3f, 0.15f));
    Fill(
        c, [](float x, float y) { return Circle(x, y, 82, 26, 11); }, Color(0.35f, 0.75f, 0.3f));
    Fill(
        c, [](float x, float y) { return Circle(x, y, 46, 56, 9); }, Color(1, 1, 1, 0.55f));
}

void Door(PixelCanvas& c) {
    // The box and the arch's circle share the half width 44, so they meet without a step. The
    // inner shape does the same with 34, leaving 10 pixels of frame at the sides, 12 at the top
    // and 4 at the bottom.
    auto frame = [](float x, float y) {
        return std::min(RoundBox(x, y, 64, 80, 44, 40, 6), Circle(x, y, 64, 48, 44));
    };
    Fill(c, frame, Color(0.55f, 0.35f, 0.18f));
    auto inner = [](float x, float y) {
        return std::min(RoundBox(x, y, 64, 82, 34, 34, 4), Circle(x, y, 64, 50, 34));
    };
    FillGradient(c, inner, Color(1.0f, 0.86f, 0.35f), Color(0.95f, 0.6f, 0.15f));
    Fill(
        c, [](float x, float y) { return Circle(x, y, 84, 80, 5); }, Color(0.5f, 0.3f, 0.1f));
}

void Stone(PixelCanvas& c) {
    // The board's background: a soft panel, sliced so its corners keep their size.
    auto panel = [&](float x, float y) {
        // The inset of 2 plus the radius of 26 ends the corner curve 28 pixels in. That has to
        // stay below the border of 32 set in RegisterPictures, or the curve would run into the
        // stretched part.
        return RoundBox(x, y, c.width * 0.5f, c.height * 0.5f, c.width * 0.5f - 2, c.height * 0.5f - 2, 26);
    };
    Fill(c, panel, Color(0.93f, 0.95f, 0.98f, 1.0f));
    // Turns the panel into a line along its edge: the result is negative where the panel's
    // distance lies between -5 and -1, a stripe 4 pixels wide.
    Fill(
        c, [&](float x, float y) { return std::fabs(panel(x, y) + 3.0f) - 2.0f; }, Color(0.75f, 0.8f, 0.9f));
}

void StarPic(PixelCanvas& c) {
    auto star = [](float x, float y) { return StarShape(x, y, 64, 66, 54, 24, 5); };
    Shadow(c, star, 5, 0.25f);
    FillGradient(c, star, Color(1.0f, 0.95f, 0.45f), Color(1.0f, 0.72f, 0.1f));
    Fill(
        c, [](float x, float y) { return StarShape(x, y, 64, 64, 30, 13, 5); }, Color(1, 1, 1, 0.3f));
}

void CoinPic(PixelCanvas& c) {
    auto coin = [](float x, float y) { return Circle(x, y, 64, 64, 46); };
    Shadow(c, coin, 5, 0.25f);
    FillGradient(c, coin, Color(1.0f, 0.88f, 0.3f), Color(0.95f, 0.62f, 0.1f));
    Fill(
        c, [](float x, float y) { return std::fabs(Circle(x, y, 64, 64, 36)) - 3.0f; },
        Color(0.85f, 0.55f, 0.05f));
    Fill(
        c, [](float x, float y) { return RoundBox(x, y, 64, 64, 7, 20, 4); }, Color(0.85f, 0.55f, 0.05f));
}

void PathMark(PixelCanvas& c) {
    Fill(
        c, [](float x, float y) { return Circle(x, y, 32, 32, 14); }, Color(1, 1, 1, 0.85f));
    Fill(
        c, [](float x, float y) { return std::fabs(Circle(x, y, 32, 32, 22)) - 3.0f; }, Color(1, 1, 1, 0.5f));
}

void Glow(PixelCanvas& c) {
    Paint(
        c, [](float x, float y) { return Circle(x, y, 64, 64, 62); },
        [](float x, float y) {
            // Alpha falls with the square: 1 in the middle, 0.25 halfway out and 0 at the rim, so
            // the circle's edge does not show.
            float d = std::hypot(x - 64, y - 64) / 62.0f;
            return Color(1, 1, 1, engine::Clamp01(1.0f - d) * engine::Clamp01(1.0f - d));
        });
}

void Square(PixelCanvas& c) {
    Fill(
        c, [](float x, float y) { return RoundBox(x, y, 32, 32, 30, 30, 10); }, Color(1, 1, 1));
}

// Kept white because its users colour it: the snake's auras and its death burst all use this one
// picture.
void Ring(PixelCanvas& c) {
    Fill(
        c, [](float x, float y) { return std::fabs(Circle(x, y, 64, 64, 50)) - 6.0f; }, Color(1, 1, 1));
}

// Serves as a picture of its own and as a badge symbol. The arms reach 56 from the middle, so on a
// badge of radius 52 they stick out by 4 pixels.
void CrossHairPic(PixelCanvas& c) {
    Color red(0.95f, 0.2f, 0.2f);
    Fill(
        c, [](float x, float y) { return std::fabs(Circle(x, y, 64, 64, 40)) - 5.0f; }, red);
    Fill(
        c,
        [](float x, float y) {
            return std::min(RoundBox(x, y, 64, 64, 4, 56, 2), RoundBox(x, y, 64, 64, 56, 4, 2));
        },
        red);
    Fill(
        c, [](float x, float y) { return Circle(x, y, 64, 64, 8); }, Color(1, 1, 1));
}

// ---- items: a round badge in the item's colour with a small symbol ----

void ItemBadge(PixelCanvas& c, float hue, const std::function<void(PixelCanvas&)>& symbol) {
    auto badge = [](float x, float y) { return Circle(x, y, 64, 64, 52); };
    Shadow(c, badge, 5, 0.25f);
    FillGradient(c, badge, Hsv(hue, 0.45f, 1.0f), Hsv(hue, 0.85f, 0.85f));
    Fill(
        c, [](float x, float y) { return std::fabs(Circle(x, y, 64, 64, 48)) - 2.5f; }, Color(1, 1, 1, 0.8f));
    // The symbol shares the badge's canvas and coordinates, so it has to centre itself on (64,
    // 64). It is called unchecked; an empty function would throw.
    symbol(c);
}

void Bolt(PixelCanvas& c) {
    auto tri = [](float x, float y, float ax, float ay, float bx, float by, float cx, float cy) {
        auto side = [&](float px, float py, float qx, float qy) {
            float ex = qx - px, ey = qy - py;
            float l = std::hypot(ex, ey);
            return ((x - px) * ey - (y - py) * ex) / l;
        };
        return std::max({side(ax, ay, bx, by), side(bx, by, cx, cy), side(cx, cy, ax, ay)});
    };
    Fill(
        c,
        [&](float x, float y) {
            return std::min(tri(x, y, 74, 22, 44, 70, 68, 70), tri(x, y, 58, 62, 82, 62, 52, 108));
        },
        Color(1, 1, 1));
}

void Plus(PixelCanvas& c) {
    Fill(
        c,
        [](float x, float y) {
            return std::min(RoundBox(x, y, 64, 64, 8, 28, 4), RoundBox(x, y, 64, 64, 28, 8, 4));
        },
        Color(1, 1, 1));
}

void Dot(PixelCanvas& c) {
    Fill(
        c, [](float x, float y) { return Circle(x, y, 64, 64, 18); }, Color(1, 1, 1));
}

void Horseshoe(PixelCanvas& c) {
    Fill(
        c,
        [](float x, float y) {
            // The max with y - 62 keeps only the upper half of the ring. At its cut ends the ring
            // spans x 31 to 49 and 79 to 97, exactly the width of the legs, which start 2 pixels
            // higher so that no seam shows.
            float arc = std::max(std::fabs(Circle(x, y, 64, 62, 24)) - 9.0f, y - 62.0f);
            float legs = std::min(RoundBox(x, y, 40, 76, 9, 16, 2), RoundBox(x, y, 88, 76, 9, 16, 2));
            return std::min(arc, legs);
        },
        Color(1, 1, 1));
}

// Items may share a symbol, and then the hue tells them apart: Plus appears with 0.02, 0.6 and
// 0.35.
struct ItemLook {
    const char* name;
    float hue;
    void (*symbol)(PixelCanvas&);
};

// Named as the item table's "res" column names them ("food" and "coin" are the board's own pictures).
const ItemLook kItems[] = {
    {"icon_crosshair", 0.0f, CrossHairPic},
    {"icon_hammer", 0.02f, Plus},
    {"icon_bombpotion", 0.08f, Dot},
    {"icon_cross", 0.6f, Plus},
    {"icon_shield", 0.55f, Dot},
    {"icon_lightning", 0.14f, Bolt},
    {"icon_globalcrash", 0.75f, Bolt},
    {"icon_magnet", 0.95f, Horseshoe},
    {"icon_clover", 0.35f, Plus},
    {"icon_drip", 0.58f, Dot},
    {"icon_windmill", 0.85f, Horseshoe},
};

// ---- level selection ----

void Background(PixelCanvas& c, float hue) {
    // A constant distance of -10 counts every pixel as deep inside, so the gradient covers the
    // whole canvas without an edge.
    FillGradient(
        c, [](float, float) { return -10.0f; }, Hsv(hue, 0.25f, 1.0f), Hsv(hue, 0.55f, 0.85f));
}
}  // namespace

void RegisterCharacterPictures(const std::string& headName, const std::string& bodyName,
                               const std::string& eggName, float hue) {
    Register(headName, 128, 128, [hue](PixelCanvas& c) {
        // Drawn facing north (up): eyes near the top.
        auto head = [](float x, float y) { return RoundBox(x, y, 64, 64, 52, 54, 34); };
        Shadow(c, head, 4, 0.25f);
        FillGradient(c, head, Hsv(hue, 0.55f, 0.95f), Hsv(hue, 0.8f, 0.75f));
        for (float ex : {44.0f, 84.0f}) {
            Fill(
                c, [ex](float x, float y) { return Circle(x, y, ex, 46, 13); }, Color(1, 1, 1));
            // The pupils sit 4 pixels above the middle of the eyes, so the head looks the way it
            // faces.
            Fill(
                c, [ex](float x, float y) { return Circle(x, y, ex, 42, 6.5f); }, Color(0.1f, 0.1f, 0.15f));
        }
        Fill(
            c, [](float x, float y) { return Circle(x, y, 50, 92, 5); }, Hsv(0.0f, 0.5f, 1.0f, 0.6f));
        Fill(
            c, [](float x, float y) { return Circle(x, y, 78, 92, 5); }, Hsv(0.0f, 0.5f, 1.0f, 0.6f));
    });
    // `hue` does not reach the body, which uses the plain white square.
    Register(bodyName, 64, 64, Square);
    Register(eggName, 128, 160, [hue](PixelCanvas& c) {
        auto egg = [](float x, float y) {
            // Two half ellipses joined at y 88, the upper 68 high and the lower 58, make the egg
            // pointed at the top. Scaling by 50, the half width, brings the result back to pixels:
            // exact at the sides, and about 0.74 per pixel at the top.
            float dy = (y - 88) / (y < 88 ? 68.0f : 58.0f);
            float dx = (x - 64) / 50.0f;
            return (std::sqrt(dx * dx + dy * dy) - 1.0f) * 50.0f;
        };
        Shadow(c, egg, 5, 0.2f);
        FillGradient(c, egg, Hsv(hue, 0.3f, 1.0f), Hsv(hue, 0.7f, 0.85f));
        Fill(
            c, [](float x, float y) { return Circle(x, y, 46, 60, 10); }, Color(1, 1, 1, 0.5f));
    });
}

void RegisterPictures() {
    // "brick" stands for the whole set, so it has to stay among the names registered below.
    if (engine::Sprites::Get("brick")) return;  // once per run
    Register("brick", 128, 128, Brick);
    Register("food", 128, 128, Food);
    Register("door", 128, 128, Door);
    engine::Sprite stone;
    stone.name = "stone";
    stone.width = 96;
    stone.height = 96;
    // Borders of 32 on a 96 pixel sprite leave a middle of 32 to stretch.
    stone.border[0] = stone.border[1] = stone.border[2] = stone.border[3] = 32;
    stone.paint = Stone;
    engine::Sprites::Register(std::move(stone));
    Register("star", 128, 128, StarPic);
    Register("coin", 128, 128, CoinPic);
    Register("item", 128, 128, [](PixelCanvas& c) { ItemBadge(c, 0.58f, Dot); });
    Register("path", 64, 64, PathMark);
    Register("glow", 128, 128, Glow);
    Register("square", 64, 64, Square);
    Register("ring", 128, 128, Ring);
    Register("crosshair", 128, 128, CrossHairPic);
    for (const ItemLook& look : kItems) {
        ItemLook copy = look;
        Register(look.name, 128, 128, [copy](PixelCanvas& c) { ItemBadge(c, copy.hue, copy.symbol); });
    }
    Register("item_level_on", 32, 32, [](PixelCanvas& c) {
        Fill(
            c, [](float x, float y) { return Circle(x, y, 16, 16, 12); }, Color(1.0f, 0.8f, 0.2f));
    });
    Register("item_level_off", 32, 32, [](PixelCanvas& c) {
        Fill(
            c, [](float x, float y) { return Circle(x, y, 16, 16, 12); }, Color(0.75f, 0.75f, 0.78f));
    });
    // One hue per part, shared by its background and its icon. The loop's 5 has to match this
    // list, and the names count from 1: "bg_1" to "bg_5".
    const float partHues[] = {0.33f, 0.55f, 0.08f, 0.8f, 0.0f};
    for (int i = 0; i < 5; ++i) {
        float hue = partHues[i];
        Register("bg_" + std::to_string(i + 1), 64, 128, [hue](PixelCanvas& c) { Background(c, hue); });
        Register("bigicon_" + std::to_string(i + 1), 128, 128, [hue](PixelCanvas& c) {
            ItemBadge(c, hue, [](PixelCanvas& cc) {
                Fill(
                    cc, [](float x, float y) { return StarShape(x, y, 64, 66, 30, 13, 5); }, Color(1, 1, 1));
            });
        });
    }
}
