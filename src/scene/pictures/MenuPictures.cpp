#include <cmath>
#include <vector>

#include "platform/Sprite.h"
#include "scene/art/Draw.h"
#include "scene/art/SpriteArt.h"
#include "scene/pictures/PictureKit.h"
#include "scene/pictures/Pictures.h"

using art::Shape;
using engine::Color;
using engine::kPi;
using engine::PixelCanvas;
using engine::Vec2;
using pic::kWhite;

// The pictures of the menus: level tiles, locks and medals, the symbols of the menu buttons, the language
// marks, notification dots and the shine behind a new character. Symbols are white on 128 x 128 pictures,
// as the panels' are, so that any button colour carries them.
namespace {
// A bar of `width` from `a` to `b` with round ends.
Shape Stroke(Vec2 a, Vec2 b, float width) {
    const Vec2 d = b - a;
    const float len = d.Length();
    if (len <= 0.0f) return art::Circle(a, width / 2);
    const Vec2 n{-d.y / len * width / 2, d.x / len * width / 2};
    return art::Grow(art::Polygon({a + n, b + n, b - n, a - n}), 0.5f);
}

// A small-level tile's face: a rounded square shading down, drawn light so that the part's colour tints it.
void Tile(PixelCanvas& c) {
    Shape face = art::RoundedRect({6, 4, 116, 116}, 26);
    pic::Drop(c, face, {5, 5, 0.3f});
    art::Fill(c, face, art::VerticalGradient(4, 120, Color(1, 1, 1), Color(0.84f, 0.84f, 0.84f)));
    art::Stroke(c, art::Grow(face, -2.5f), 4, Color(1, 1, 1, 0.55f));
    art::Gloss(c, art::RoundedRect({14, 10, 100, 50}, 18), 0.3f);
}

// The highlight the arrow keys move over the level tiles: a gold ring round the tile with a soft glow outside
// it, clear inside, sliced so that it fits a tile of any shape.
void Focus(PixelCanvas& c) {
    Shape ring = art::RoundedRect({10, 10, 108, 108}, 30);
    art::Stroke(c, art::Grow(ring, 3), 14, Color(1.0f, 0.85f, 0.3f, 0.35f));
    art::Stroke(c, ring, 7, Color(1.0f, 0.78f, 0.15f));
    art::Stroke(c, art::Grow(ring, -3.5f), 2, Color(1, 1, 1, 0.8f));
}

void Lock(PixelCanvas& c) {
    Shape shackle =
        art::Subtract(art::RoundedRect({38, 18, 52, 64}, 26), art::RoundedRect({50, 30, 28, 56}, 14));
    Shape body = art::RoundedRect({28, 56, 72, 56}, 12);
    Shape hole = art::Union(art::Circle({64, 78}, 8), art::RoundedRect({60, 80, 8, 18}, 3));
    art::Fill(c, art::Subtract(art::Union(shackle, body), hole), kWhite);
}

// The medal of a level whose fever was reached: a gold disc with a star on two ribbons.
void Medal(PixelCanvas& c) {
    art::Fill(c, art::Polygon({{44, 60}, {60, 60}, {50, 118}, {40, 106}, {30, 112}}),
              Color(0.9f, 0.3f, 0.35f));
    art::Fill(c, art::Polygon({{68, 60}, {84, 60}, {98, 112}, {88, 106}, {78, 118}}),
              Color(0.3f, 0.55f, 0.95f));
    Shape disc = art::Circle({64, 50}, 38);
    pic::Drop(c, disc, {3, 3, 0.3f});
    art::Fill(c, disc, art::VerticalGradient(12, 88, Color(1.0f, 0.9f, 0.35f), Color(0.95f, 0.6f, 0.1f)));
    art::Stroke(c, art::Circle({64, 50}, 30), 4, Color(1, 1, 1, 0.6f));
    art::Fill(c, art::Polygon(art::StarPoints({64, 52}, 22, 10)), kWhite);
}

// A chevron pointing left (`dir` -1) or right (1).
void Chevron(PixelCanvas& c, float dir) {
    const float x0 = 64 + 16 * dir;
    const float x1 = 64 - 14 * dir;
    art::Fill(c, art::Union(Stroke({x1, 30}, {x0, 64}, 20), Stroke({x0, 64}, {x1, 98}, 20)), kWhite);
}

void Back(PixelCanvas& c) {
    art::Fill(c, art::Grow(art::Polygon(art::ArrowPoints({24, 30, 76, 68}, 270.0f, 0.5f, 0.42f)), 3), kWhite);
}

// An arrow up over a bar: an upgrade.
void Upgrade(PixelCanvas& c) {
    art::Fill(c, art::Grow(art::Polygon(art::ArrowPoints({34, 18, 60, 72}, 0.0f, 0.55f, 0.46f)), 3), kWhite);
    art::Fill(c, art::RoundedRect({30, 96, 68, 14}, 6), kWhite);
}

void Check(PixelCanvas& c) {
    art::Fill(c, art::Union(Stroke({34, 66}, {56, 88}, 18), Stroke({56, 88}, {96, 40}, 18)), kWhite);
}

// "EN" in strokes.
void LangEn(PixelCanvas& c) {
    const float w = 12;
    Shape e = art::Union(art::Union(Stroke({22, 38}, {22, 90}, w), Stroke({22, 38}, {52, 38}, w)),
                         art::Union(Stroke({22, 64}, {48, 64}, w), Stroke({22, 90}, {52, 90}, w)));
    Shape n = art::Union(art::Union(Stroke({72, 90}, {72, 38}, w), Stroke({72, 38}, {104, 90}, w)),
                         Stroke({104, 90}, {104, 38}, w));
    art::Fill(c, art::Union(e, n), kWhite);
}

// "中" in strokes.
void LangCn(PixelCanvas& c) {
    const float w = 11;
    Shape box = art::Subtract(art::RoundedRect({26, 42, 76, 44}, 6), art::RoundedRect({37, 53, 54, 22}, 2));
    art::Fill(c, art::Union(box, Stroke({64, 20}, {64, 108}, w)), kWhite);
}

// A notification dot: red with a white rim.
void RedDot(PixelCanvas& c) {
    Shape dot = art::Circle({32, 32}, 26);
    art::Fill(c, art::Circle({32, 32}, 30), kWhite);
    art::Fill(c, dot, art::VerticalGradient(6, 58, Color(1.0f, 0.45f, 0.42f), Color(0.86f, 0.16f, 0.2f)));
    art::Gloss(c, dot, 0.35f);
}

void Dot(PixelCanvas& c) {
    art::Fill(c, art::Circle({16, 16}, 13), kWhite);
}

// A soft ring of light behind the character in use.
void GlowRing(PixelCanvas& c) {
    art::Fill(
        c, art::Circle({64, 64}, 62),
        art::RadialGradient({64, 64}, 62, Color(1.0f, 0.95f, 0.55f, 0.9f), Color(1.0f, 0.8f, 0.2f, 0.0f)));
    art::Stroke(c, art::Circle({64, 64}, 54), 5, Color(1.0f, 0.85f, 0.3f, 0.9f));
}

// Rays of light from the centre, fading outwards.
void Shine(PixelCanvas& c) {
    const int rays = 12;
    for (int i = 0; i < rays; ++i) {
        const float a = (static_cast<float>(i) / rays) * 2 * kPi;
        const float half = kPi / rays * 0.55f;
        std::vector<Vec2> ray = {{64, 64},
                                 {64 + 64 * std::sin(a - half), 64 - 64 * std::cos(a - half)},
                                 {64 + 64 * std::sin(a + half), 64 - 64 * std::cos(a + half)}};
        art::Fill(c, art::Polygon(ray),
                  art::RadialGradient({64, 64}, 64, Color(1, 1, 1, 0.9f), Color(1, 1, 1, 0)));
    }
}

// The menus' backdrop: a lilac sky with soft round clouds.
void MenuBackground(PixelCanvas& c) {
    const float w = static_cast<float>(c.width);
    const float h = static_cast<float>(c.height);
    art::Fill(c, art::RoundedRect({0, 0, w, h}, 0),
              art::VerticalGradient(0, h, Color(0.86f, 0.88f, 1.0f), Color(0.72f, 0.7f, 0.95f)));
    // The picture tiles sideways (it drifts): a cloud that leaves one side comes back on the other.
    const Vec2 clouds[] = {{10, 30}, {52, 70}, {18, 150}, {58, 200}};
    for (Vec2 p : clouds)
        for (float dx : {-w, 0.0f, w}) {
            const Vec2 q{p.x + dx, p.y};
            art::Fill(c, art::Union(art::Circle(q, 12), art::Circle({q.x + 12, q.y + 3}, 9)),
                      Color(1, 1, 1, 0.35f));
        }
}
}  // namespace

void RegisterMenuPictures() {
    art::RegisterSprite("ui_tile", 128, 128, Tile, {40, 40, 40, 40});
    art::RegisterSprite("ui_focus", 128, 128, Focus, {44, 44, 44, 44});
    art::RegisterSprite("icon_lock", 128, 128, Lock);
    art::RegisterSprite("icon_medal", 128, 128, Medal);
    art::RegisterSprite("icon_left", 128, 128, [](PixelCanvas& c) { Chevron(c, -1); });
    art::RegisterSprite("icon_right", 128, 128, [](PixelCanvas& c) { Chevron(c, 1); });
    art::RegisterSprite("icon_back", 128, 128, Back);
    art::RegisterSprite("icon_upgrade", 128, 128, Upgrade);
    art::RegisterSprite("icon_check", 128, 128, Check);
    art::RegisterSprite("icon_lang_en", 128, 128, LangEn);
    art::RegisterSprite("icon_lang_cn", 128, 128, LangCn);
    art::RegisterSprite("ui_reddot", 64, 64, RedDot);
    art::RegisterSprite("ui_dot", 32, 32, Dot);
    art::RegisterSprite("ui_glow_ring", 128, 128, GlowRing);
    art::RegisterSprite("ui_shine", 128, 128, Shine);
    art::RegisterSprite("bg_menu", 64, 256, MenuBackground);
}
