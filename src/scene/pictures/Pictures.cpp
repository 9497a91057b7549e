/*
 * Draws the board's pictures, the item badges and the backdrops from simple shapes, and registers
 * each painter under a sprite name. A registered painter receives only a canvas, so those that
 * need a hue or a symbol are wrapped in lambdas that carry it. Layers go down from back to front,
 * usually shadow, body, details and gloss, with y growing downwards. RegisterPictures is the entry
 * point: it runs the UI and menu registrations too, then its own, and returns early when the
 * pictures are already there.
 */
#include "scene/pictures/Pictures.h"

#include <cmath>
#include <string>

#include "platform/Sprite.h"
#include "scene/art/Draw.h"
#include "scene/art/SpriteArt.h"
#include "scene/pictures/PictureKit.h"

using art::Box;
using art::Shape;
using engine::Color;
using engine::PixelCanvas;
using engine::Vec2;

namespace {
// Hue, saturation and value all run from 0 to 1, so a hue of 0.33 is green; the alpha is set
// afterwards because the conversion takes none.
Color Hsv(float h, float s, float v, float a = 1.0f) {
    Color c = Color::HSVToRGB(h, s, v);
    c.a = a;
    return c;
}

// `top` and `bottom` are canvas rows, normally the shape's own extent, so that the full range from
// `a` to `b` falls on it.
art::Paint TopDown(float top, float bottom, Color a, Color b) {
    return art::VerticalGradient(top, bottom, a, b);
}

// ---- board pictures ----

void Brick(PixelCanvas& c) {
    // Drawn light so that the tint of the part's colour scheme shows through; a darker rim gives depth.
    Shape body = art::RoundedRect({8, 8, 112, 110}, 20);
    // The shadow goes first because the body must cover all of it but the part that sticks out
    // below.
    pic::Drop(c, body);
    art::Fill(c, body, TopDown(8, 118, Color(1, 1, 1), Color(0.8f, 0.8f, 0.8f)));
    art::Stroke(c, art::Grow(body, -1.5f), 3, Color(1, 1, 1, 0.5f));
    art::Gloss(c, art::RoundedRect({16, 14, 96, 52}, 14), 0.35f);
}

void Food(PixelCanvas& c) {
    // Two circles 28 apart overlap into one wide fruit, x 14 to 114 and y 36 to 108; the gradient
    // below uses those same rows.
    Shape apple = art::Union(art::Circle({50, 72}, 36), art::Circle({78, 72}, 36));
    pic::Drop(c, apple);
    art::Fill(c, apple, TopDown(36, 108, Color(1.0f, 0.45f, 0.4f), Color(0.82f, 0.12f, 0.18f)));
    art::Fill(c, art::RoundedRect({60, 16, 8, 26}, 3), Color(0.45f, 0.3f, 0.15f));
    art::Fill(c, art::Ellipse({84, 26}, {14, 8}), Color(0.36f, 0.76f, 0.32f));
    art::Fill(c, art::Ellipse({44, 58}, {9, 12}), Color(1, 1, 1, 0.55f));
}

void Door(PixelCanvas& c) {
    Shape frame = art::Union(art::RoundedRect({18, 44, 92, 78}, 6), art::Circle({64, 50}, 46));
    pic::Drop(c, frame);
    art::Fill(c, frame, Color(0.55f, 0.34f, 0.17f));
    // A smaller copy of the frame's outline laid over it leaves the brown visible as a rim, 10
    // pixels at the sides, 12 at the top and 4 at the bottom.
    Shape inner = art::Union(art::RoundedRect({28, 52, 72, 66}, 4), art::Circle({64, 52}, 36));
    art::Fill(c, inner, TopDown(16, 118, Color(1.0f, 0.87f, 0.38f), Color(0.95f, 0.58f, 0.14f)));
    art::Fill(c, art::Circle({86, 82}, 5.5f), Color(0.5f, 0.3f, 0.1f));
}

void Stone(PixelCanvas& c) {
    // The board's panel, sliced so that its corners keep their size whatever the board's size.
    Shape panel = art::RoundedRect({2, 2, 92, 92}, 28);
    art::Fill(c, panel, Color(0.95f, 0.96f, 0.99f));
    art::Stroke(c, art::Grow(panel, -2), 4, Color(0.74f, 0.8f, 0.92f));
}

void StarPic(PixelCanvas& c) {
    Shape star = art::Polygon(art::StarPoints({64, 68}, 56, 26));
    pic::Drop(c, star);
    art::Fill(c, star, TopDown(12, 120, Color(1.0f, 0.95f, 0.45f), Color(1.0f, 0.7f, 0.1f)));
    art::Stroke(c, star, 3, Color(0.95f, 0.6f, 0.05f));
    art::Gloss(c, star, 0.4f);
}

void CoinPic(PixelCanvas& c) {
    Shape coin = art::Circle({64, 64}, 46);
    pic::Drop(c, coin);
    art::Fill(c, coin, TopDown(18, 110, Color(1.0f, 0.88f, 0.3f), Color(0.95f, 0.6f, 0.1f)));
    art::Stroke(c, art::Circle({64, 64}, 36), 5, Color(0.86f, 0.55f, 0.05f));
    art::Fill(c, art::RoundedRect({57, 44, 14, 40}, 5), Color(0.86f, 0.55f, 0.05f));
    art::Gloss(c, coin, 0.35f);
}

void PathMark(PixelCanvas& c) {
    art::Fill(c, art::Circle({32, 32}, 13), Color(1, 1, 1, 0.9f));
    art::Stroke(c, art::Circle({32, 32}, 22), 4, Color(1, 1, 1, 0.5f));
}

void Glow(PixelCanvas& c) {
    // The alpha reaches zero exactly at the circle's radius of 62, so the glow ends without a
    // visible edge; change both radii together.
    art::Fill(c, art::Circle({64, 64}, 62),
              art::RadialGradient({64, 64}, 62, Color(1, 1, 1, 1), Color(1, 1, 1, 0)));
}

void Square(PixelCanvas& c) {
    art::Fill(c, art::RoundedRect({2, 2, 60, 60}, 14), Color(1, 1, 1));
}

void Ring(PixelCanvas& c) {
    art::Stroke(c, art::Circle({64, 64}, 50), 10, Color(1, 1, 1));
}

// Serves twice: as the plain "crosshair" sprite and as the symbol on the "icon_crosshair" badge,
// so a change here shows in both.
void CrossHairPic(PixelCanvas& c) {
    Color red(0.95f, 0.22f, 0.22f);
    art::Stroke(c, art::Circle({64, 64}, 40), 9, red);
    art::Fill(c, art::RoundedRect({60, 8, 8, 112}, 3), red);
    art::Fill(c, art::RoundedRect({8, 60, 112, 8}, 3), red);
    art::Fill(c, art::Circle({64, 64}, 8), Color(1, 1, 1));
}

// ---- items: a round badge in the item's colour with a white symbol ----

using Symbol = void (*)(PixelCanvas&);

// The symbol is drawn after the rim and before the gloss, so the highlight lies over it as well.
// Symbols must be centred on (64, 64), the badge's centre.
void Badge(PixelCanvas& c, float hue, Symbol symbol) {
    Shape badge = art::Circle({64, 64}, 52);
    pic::Drop(c, badge);
    art::Fill(c, badge, TopDown(12, 116, Hsv(hue, 0.45f, 1.0f), Hsv(hue, 0.85f, 0.82f)));
    art::Stroke(c, art::Circle({64, 64}, 47), 4, Color(1, 1, 1, 0.8f));
    symbol(c);
    art::Gloss(c, badge, 0.3f);
}

void Bolt(PixelCanvas& c) {
    art::Fill(c, art::Polygon({{74, 20}, {40, 70}, {62, 70}, {52, 110}, {88, 56}, {66, 56}}), Color(1, 1, 1));
}
void Plus(PixelCanvas& c) {
    art::Fill(c, art::Union(art::RoundedRect({56, 34, 16, 60}, 5), art::RoundedRect({34, 56, 60, 16}, 5)),
              Color(1, 1, 1));
}
// Shared by the plain "item" badge, the bomb potion and the shield, which differ only in hue.
void Dot(PixelCanvas& c) {
    art::Fill(c, art::Circle({64, 64}, 18), Color(1, 1, 1));
}
void Hammer(PixelCanvas& c) {
    art::Fill(c, art::Union(art::RoundedRect({36, 32, 56, 26}, 6), art::RoundedRect({58, 50, 12, 52}, 4)),
              Color(1, 1, 1));
}
void Horseshoe(PixelCanvas& c) {
    // A ring from radius 15 to 33 is cut to its upper half at y 62. The legs are 18 wide, as thick
    // as the ring, and their outer edges at x 31 and 97 meet it at 64 - 33 and 64 + 33. They start
    // at y 58, so the 4 rows of overlap hide the seam.
    Shape arc = art::Subtract(art::Circle({64, 62}, 33), art::Circle({64, 62}, 15));
    Shape top = art::Intersect(arc, art::RoundedRect({20, 20, 88, 42}, 0));
    Shape legs = art::Union(art::RoundedRect({31, 58, 18, 34}, 3), art::RoundedRect({79, 58, 18, 34}, 3));
    art::Fill(c, art::Union(top, legs), Color(1, 1, 1));
    art::Fill(c, art::Union(art::RoundedRect({31, 84, 18, 10}, 2), art::RoundedRect({79, 84, 18, 10}, 2)),
              Color(0.85f, 0.85f, 0.9f));
}
void Clover(PixelCanvas& c) {
    // Neighbouring leaves overlap by 4 pixels, but each centre is about 19.8 from the middle, more
    // than the radius of 16, so a small gap at the centre shows the badge's colour.
    Shape leaves = art::Union(art::Union(art::Circle({50, 50}, 16), art::Circle({78, 50}, 16)),
                              art::Union(art::Circle({50, 78}, 16), art::Circle({78, 78}, 16)));
    art::Fill(c, leaves, Color(1, 1, 1));
}
void Drip(PixelCanvas& c) {
    art::Fill(c, art::Union(art::Circle({64, 76}, 22), art::Polygon({{64, 28}, {44, 68}, {84, 68}})),
              Color(1, 1, 1));
}
void Windmill(PixelCanvas& c) {
    for (float a : {0.0f, 90.0f, 180.0f, 270.0f}) {
        // Angles run clockwise from straight up: 0 degrees puts the tip at (64, 24). The side
        // corner trails by 0.9 radians, about 52 degrees, which leaves open space before the next
        // blade.
        float r = a * engine::kPi / 180.0f;
        Vec2 tip{64 + 40 * std::sin(r), 64 - 40 * std::cos(r)};
        Vec2 side{64 + 30 * std::sin(r + 0.9f), 64 - 30 * std::cos(r + 0.9f)};
        art::Fill(c, art::Polygon({{64, 64}, tip, side}), Color(1, 1, 1));
    }
    // The hub repeats hue 0.85 from the windmill's row in kItems, so that it matches its badge;
    // keep the two in step.
    art::Fill(c, art::Circle({64, 64}, 7), Hsv(0.85f, 0.6f, 0.9f));
}

struct ItemLook {
    const char* name;
    float hue;
    Symbol symbol;
};

// Named as the item table's "res" column names them ("food" and "coin" are the board's own pictures).
const ItemLook kItems[] = {
    {"icon_crosshair", 0.0f, CrossHairPic},
    {"icon_hammer", 0.07f, Hammer},
    {"icon_bombpotion", 0.08f, Dot},
    {"icon_cross", 0.6f, Plus},
    {"icon_shield", 0.55f, Dot},
    {"icon_lightning", 0.13f, Bolt},
    {"icon_globalcrash", 0.75f, Bolt},
    {"icon_magnet", 0.97f, Horseshoe},
    {"icon_clover", 0.33f, Clover},
    {"icon_drip", 0.56f, Drip},
    {"icon_windmill", 0.85f, Windmill},
};

// The size is read from the canvas, so the rectangle fills whatever size is registered, unlike the
// painters with fixed coordinates.
void Background(PixelCanvas& c, float hue) {
    art::Fill(c, art::RoundedRect({0, 0, static_cast<float>(c.width), static_cast<float>(c.height)}, 0),
              TopDown(0, static_cast<float>(c.height), Hsv(hue, 0.18f, 1.0f), Hsv(hue, 0.45f, 0.88f)));
}
}  // namespace

void RegisterPictures() {
    // "brick" stands for the whole set: if it were no longer registered below, every call would
    // register everything again.
    if (engine::Sprites::Get("brick")) return;  // once per run
    RegisterUiPictures();
    RegisterMenuPictures();
    // The sizes given here must suit the coordinates fixed inside each painter.
    art::RegisterSprite("brick", 128, 128, Brick);
    art::RegisterSprite("food", 128, 128, Food);
    art::RegisterSprite("door", 128, 128, Door);
    // The panel's corners start 2 pixels in with a radius of 28, so they end at 30, inside the
    // 32-pixel borders that slicing leaves unstretched.
    art::RegisterSprite("stone", 96, 96, Stone, {32, 32, 32, 32});
    art::RegisterSprite("star", 128, 128, StarPic);
    art::RegisterSprite("coin", 128, 128, CoinPic);
    art::RegisterSprite("item", 128, 128, [](PixelCanvas& c) { Badge(c, 0.58f, Dot); });
    art::RegisterSprite("path", 64, 64, PathMark);
    art::RegisterSprite("glow", 128, 128, Glow);
    art::RegisterSprite("square", 64, 64, Square);
    art::RegisterSprite("ring", 128, 128, Ring);
    art::RegisterSprite("crosshair", 128, 128, CrossHairPic);
    for (const ItemLook& look : kItems) {
        // Captured by value, so the painter holds its own hue and symbol and doesn't depend on the
        // loop's reference.
        ItemLook copy = look;
        art::RegisterSprite(look.name, 128, 128, [copy](PixelCanvas& c) { Badge(c, copy.hue, copy.symbol); });
    }
    art::RegisterSprite("item_level_on", 32, 32, [](PixelCanvas& c) {
        art::Fill(c, art::Circle({16, 16}, 12), Color(1.0f, 0.8f, 0.2f));
    });
    art::RegisterSprite("item_level_off", 32, 32, [](PixelCanvas& c) {
        art::Fill(c, art::Circle({16, 16}, 12), Color(0.75f, 0.75f, 0.78f));
    });
    // One hue per part, while the names count from 1: index 0, hue 0.33, gives "bg_1" and
    // "bigicon_1". The loop's 5 must equal the number of hues.
    const float partHues[] = {0.33f, 0.55f, 0.08f, 0.8f, 0.0f};
    for (int i = 0; i < 5; ++i) {
        float hue = partHues[i];
        art::RegisterSprite("bg_" + std::to_string(i + 1), 64, 128,
                            [hue](PixelCanvas& c) { Background(c, hue); });
        // Has the item badge's disc and colours but no rim or gloss, which is why it doesn't go
        // through Badge.
        art::RegisterSprite("bigicon_" + std::to_string(i + 1), 128, 128, [hue](PixelCanvas& c) {
            Shape badge = art::Circle({64, 64}, 52);
            pic::Drop(c, badge);
            art::Fill(c, badge, TopDown(12, 116, Hsv(hue, 0.45f, 1.0f), Hsv(hue, 0.85f, 0.82f)));
            art::Fill(c, art::Polygon(art::StarPoints({64, 66}, 32, 14)), Color(1, 1, 1));
        });
    }
}
