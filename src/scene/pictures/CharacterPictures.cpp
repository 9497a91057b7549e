/*
 * Turns one character record into three registered sprites: a 128 x 128 head, a 64 x 64 body
 * segment and a 128 x 160 egg. The name selects a face function from one table and an egg pattern
 * with a segment shape from another, and an unlisted name gets a fallback from each. The sprites
 * are registered as callbacks that hold their own copies of the colours and choices. The drawing
 * functions keep no state between calls: they build shapes, combine them and fill them on the
 * canvas they are given. Later fills cover earlier ones, so the order of statements in a drawing
 * function decides what lies in front.
 */
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "game/snake/CharInfo.h"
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

// The playable characters, drawn by code: each has a face of its own (ears, snout, beak, mane, cap, mask ...)
// in its two body colours, an egg with its own pattern for while it is locked, and a body segment of its own
// shape. Faces are drawn upright on 128 x 128 pictures (the front of the snake is the top of the picture).
namespace {
// Also a marker in Eyes: an iris equal to this colour means the eye has no separate iris ring.
const Color kInk(0.12f, 0.12f, 0.18f);
// The alpha of 0.55 lets the shading of the face show through, so cheeks have to be painted after
// the head under them.
const Color kBlush(1.0f, 0.5f, 0.55f, 0.55f);

// The head and egg callbacks each keep a copy of this pair. In most faces `main` covers the head
// and `second` the features; the panda, sheep and cow have mostly white heads or wool and use
// `main` only to shade the lower edge.
struct Palette {
    Color main;
    Color second;
};

// The main colour lit from above.
art::Paint Body(const Palette& p, float top, float bottom) {
    // `top` and `bottom` are heights in the picture, and callers pass roughly the extent of the
    // shape being filled, so the whole gradient falls on it. The snake's head starts at y 10 and
    // is 108 high, hence Body(p, 10, 118). When a head is moved or resized, these two numbers
    // should move with it.
    return art::VerticalGradient(top, bottom, art::Lighter(p.main, 0.22f), art::Darker(p.main, 0.12f));
}

// A bar of `width` from `a` to `b` with round ends.
Shape Line(Vec2 a, Vec2 b, float width) {
    const Vec2 d = b - a;
    const float len = d.Length();
    // A bar without length has no direction, and the division by `len` below would fail, so it
    // becomes a dot as wide as the bar.
    if (len <= 0.0f) return art::Circle(a, width / 2);
    // `n` is the direction turned a quarter and scaled to half the width, so adding and
    // subtracting it gives the four corners. From (0,0) to (10,0) with width 4, `n` is (0,2) and
    // the corners are (0,2), (10,2), (10,-2) and (0,-2).
    const Vec2 n{-d.y / len * width / 2, d.x / len * width / 2};
    return art::Grow(art::Polygon({a + n, b + n, b - n, a - n}), width * 0.02f);
}

// An ellipse turned by `degrees`, as a polygon.
Shape Oval(Vec2 centre, Vec2 radii, float degrees) {
    std::vector<Vec2> pts;
    const float t = degrees * kPi / 180.0f;
    // One vertex every 10 degrees; the polygon closes itself, so the first point isn't repeated.
    for (int i = 0; i < 36; ++i) {
        const float a = static_cast<float>(i) / 36.0f * 2 * kPi;
        // The point is first placed on the upright ellipse around the origin, then turned, then
        // moved to the centre. Since y grows downwards, positive degrees turn clockwise on screen,
        // and a mirrored pair of ovals needs opposite signs, such as 35 and -35 for the panda's
        // eye patches.
        const Vec2 q{radii.x * std::cos(a), radii.y * std::sin(a)};
        pts.push_back({centre.x + q.x * std::cos(t) - q.y * std::sin(t),
                       centre.y + q.x * std::sin(t) + q.y * std::cos(t)});
    }
    return art::Polygon(pts);
}

// An arc of a circle from `from` to `to` degrees (0 up, clockwise), `width` thick: smiles and brows.
Shape Arc(Vec2 centre, float radius, float from, float to, float width) {
    // The arc is a full ring cut by a pie slice. The radius has to be larger than half the width,
    // or the inner circle has no size left to cut out.
    Shape ring =
        art::Subtract(art::Circle(centre, radius + width / 2), art::Circle(centre, radius - width / 2));
    // The slice starts at the centre and follows 13 points along the angle range. They lie well
    // outside the ring, at 1.5 times radius plus width, because the straight edges between them
    // run inside their own circle and would otherwise shave the outer rim of the arc.
    std::vector<Vec2> wedge{centre};
    for (int i = 0; i <= 12; ++i) {
        const float a = (from + (to - from) * static_cast<float>(i) / 12.0f) * kPi / 180.0f;
        wedge.push_back({centre.x + (radius + width) * 1.5f * std::sin(a),
                         centre.y - (radius + width) * 1.5f * std::cos(a)});
    }
    return art::Intersect(ring, art::Polygon(wedge));
}

// Round eyes: white, a dark pupil looking up a little, a glint.
void Eyes(PixelCanvas& c, Vec2 left, Vec2 right, float r, Color iris = kInk) {
    // Painted from back to front: white, iris, pupil, glint. With r = 15 the iris has radius 8.25
    // and sits 3 higher than the white, so it reaches 11.25 from the centre and stays inside.
    for (Vec2 e : {left, right}) {
        art::Fill(c, art::Circle(e, r), kWhite);
        art::Fill(c, art::Circle({e.x, e.y - r * 0.2f}, r * 0.55f), iris);
        // With the default colour the disc above already is the pupil. A coloured iris needs a
        // smaller dark one on top, 0.3 of the radius instead of 0.55.
        if (!(iris == kInk)) art::Fill(c, art::Circle({e.x, e.y - r * 0.2f}, r * 0.3f), kInk);
        art::Fill(c, art::Circle({e.x - r * 0.2f, e.y - r * 0.42f}, r * 0.18f), kWhite);
    }
}

// Small dark eyes with a glint.
void DotEyes(PixelCanvas& c, Vec2 left, Vec2 right, float r) {
    for (Vec2 e : {left, right}) {
        art::Fill(c, art::Circle(e, r), kInk);
        art::Fill(c, art::Circle({e.x - r * 0.3f, e.y - r * 0.35f}, r * 0.32f), kWhite);
    }
}

// The default radii suit a full-sized face; the mushroom passes smaller ones for its narrow stem.
void Cheeks(PixelCanvas& c, Vec2 left, Vec2 right, Vec2 radii = {9, 5}) {
    art::Fill(c, art::Ellipse(left, radii), kBlush);
    art::Fill(c, art::Ellipse(right, radii), kBlush);
}

// In Arc's angles 180 is straight down, so 120 to 240 is the lower third of the circle and
// `centre` lies above the mouth. For centre (64, 80) and radius 14 the lowest point is at y 94 and
// the ends are at y 87.
void Smile(PixelCanvas& c, Vec2 centre, float radius, Color ink = kInk, float width = 4) {
    art::Fill(c, Arc(centre, radius, 120, 240, width), ink);
}

// ---- the faces ----

void Snake(PixelCanvas& c, const Palette& p) {
    Shape head = art::RoundedRect({12, 10, 104, 108}, 40);
    pic::Drop(c, head, pic::kCharacterShadow);
    art::Fill(c, head, Body(p, 10, 118));
    // The notch at (64, 120) between the two tips at y 124 makes the fork. The head ends at y 118,
    // so the tongue starts on it and sticks out 6 below.
    art::Fill(c, art::Polygon({{58, 116}, {70, 116}, {68, 124}, {64, 120}, {60, 124}}),
              Color(0.93f, 0.25f, 0.3f));
    Eyes(c, {44, 50}, {84, 50}, 15);
    Cheeks(c, {36, 82}, {92, 82});
    Smile(c, {64, 80}, 14);
    art::Gloss(c, head, 0.25f);
}

void Frog(PixelCanvas& c, const Palette& p) {
    // The eye bumps are joined to the head before anything is painted, so shadow, gradient and
    // gloss treat them as one outline with no seam. They reach up to y 14, which is why the
    // gradient starts there and not at the top of the ellipse, y 36.
    Shape bumps = art::Union(art::Circle({36, 38}, 24), art::Circle({92, 38}, 24));
    Shape head = art::Union(art::Ellipse({64, 78}, {58, 42}), bumps);
    pic::Drop(c, head, pic::kCharacterShadow);
    art::Fill(c, head, Body(p, 14, 120));
    art::Fill(c, art::Ellipse({64, 96}, {34, 16}), art::Lighter(p.main, 0.45f));
    Eyes(c, {36, 36}, {92, 36}, 15);
    art::Fill(c, Arc({64, 66}, 34, 112, 248, 5), art::Darker(p.second, 0.3f));
    Cheeks(c, {24, 82}, {104, 82});
    art::Gloss(c, head, 0.22f);
}

void Pig(PixelCanvas& c, const Palette& p) {
    // `dir` mirrors the ear about the middle line x = 64: the tip lands at x 14 for -1 and at x
    // 114 for 1. Mirroring also reverses the direction in which the vertices go round. The ears
    // are painted before the head so that it hides their roots. Other faces with paired parts use
    // the same scheme.
    for (float dir : {-1.0f, 1.0f}) {
        Shape ear =
            art::Grow(art::Polygon({{64 + dir * 22, 26}, {64 + dir * 50, 4}, {64 + dir * 56, 40}}), 4);
        art::Fill(c, ear, p.second);
    }
    Shape head = art::Circle({64, 70}, 52);
    pic::Drop(c, head, pic::kCharacterShadow);
    art::Fill(c, head, Body(p, 18, 122));
    Shape snout = art::Ellipse({64, 86}, {24, 16});
    art::Fill(c, snout, p.second);
    art::Fill(c, art::Ellipse({56, 86}, {4.5f, 7}), art::Darker(p.second, 0.45f));
    art::Fill(c, art::Ellipse({72, 86}, {4.5f, 7}), art::Darker(p.second, 0.45f));
    DotEyes(c, {42, 56}, {86, 56}, 7);
    Cheeks(c, {28, 76}, {100, 76});
    art::Gloss(c, head, 0.22f);
}

void Ladybug(PixelCanvas& c, const Palette& p) {
    for (float dir : {-1.0f, 1.0f}) {
        art::Fill(c, Line({64 + dir * 10, 22}, {64 + dir * 30, 4}, 4), p.second);
        art::Fill(c, art::Circle({64 + dir * 30, 5}, 5), p.second);
    }
    Shape shell = art::Circle({64, 74}, 50);
    pic::Drop(c, shell, pic::kCharacterShadow);
    art::Fill(c, shell, Body(p, 24, 124));
    art::Fill(c, art::RoundedRect({62, 36, 4, 88}, 2), p.second);
    // The spots aren't clipped, so each has to fit in the shell by its position. The farthest,
    // (28, 86), is about 38 from the shell's centre, and with its radius of 8 it reaches 46 of the
    // 50 available.
    const Vec2 spots[] = {{40, 66}, {88, 66}, {44, 98}, {84, 98}, {28, 86}, {100, 86}};
    for (Vec2 s : spots)
        art::Fill(c, art::Circle(s, 8), p.second);
    // The circle is cut off at y 50 and the flat ellipse joined below gives the cap a curved lower
    // edge. It is painted after the feelers, the centre line and the spots, so it covers the
    // feelers' roots and the top of the line.
    Shape cap = art::Intersect(art::Circle({64, 44}, 30), art::RoundedRect({20, 10, 88, 40}, 0));
    art::Fill(c, art::Union(cap, art::Ellipse({64, 46}, {30, 8})), p.second);
    Eyes(c, {52, 34}, {76, 34}, 8);
    art::Gloss(c, shell, 0.3f);
}

void Panda(PixelCanvas& c, const Palette& p) {
    art::Fill(c, art::Circle({26, 28}, 19), p.second);
    art::Fill(c, art::Circle({102, 28}, 19), p.second);
    Shape head = art::Circle({64, 70}, 52);
    pic::Drop(c, head, pic::kCharacterShadow);
    // White at the top whatever the palette says; only the lower edge takes a tone from `main`.
    art::Fill(c, head, art::VerticalGradient(18, 122, kWhite, art::Darker(p.main, 0.08f)));
    // The upright ovals lean towards each other at the top, which gives the drooping patches. They
    // have to come before the eyes, which are painted on them.
    art::Fill(c, Oval({44, 64}, {15, 19}, 35), p.second);
    art::Fill(c, Oval({84, 64}, {15, 19}, -35), p.second);
    Eyes(c, {46, 62}, {82, 62}, 7);
    art::Fill(c, art::Ellipse({64, 86}, {9, 6}), p.second);
    // Two small arcs, each 6 to one side of the middle, nearly touch under the nose and read as
    // one curled mouth.
    art::Fill(c, Arc({58, 90}, 6, 130, 230, 3), p.second);
    art::Fill(c, Arc({70, 90}, 6, 130, 230, 3), p.second);
    Cheeks(c, {30, 88}, {98, 88});
    art::Gloss(c, head, 0.2f);
}

void Chicken(PixelCanvas& c, const Palette& p) {
    const Color comb(0.92f, 0.26f, 0.3f);
    art::Fill(c,
              art::Union(art::Union(art::Circle({50, 20}, 12), art::Circle({64, 13}, 13)),
                         art::Circle({78, 20}, 12)),
              comb);
    Shape head = art::Circle({64, 72}, 50);
    pic::Drop(c, head, pic::kCharacterShadow);
    art::Fill(c, head, Body(p, 22, 122));
    art::Fill(c, art::Polygon({{48, 78}, {64, 70}, {80, 78}, {64, 96}}), p.second);
    // The darker triangle goes over the middle of the beak, so its upper and lower parts stand
    // apart.
    art::Fill(c, art::Polygon({{50, 78}, {78, 78}, {64, 86}}), art::Darker(p.second, 0.15f));
    DotEyes(c, {44, 62}, {84, 62}, 7);
    art::Fill(c, art::Ellipse({64, 104}, {8, 6}), comb);
    Cheeks(c, {30, 82}, {98, 82});
    art::Gloss(c, head, 0.25f);
}

void Mushroom(PixelCanvas& c, const Palette& p) {
    Shape face = art::RoundedRect({30, 56, 68, 64}, 26);
    pic::Drop(c, face, pic::kCharacterShadow);
    art::Fill(c, face, art::VerticalGradient(56, 120, art::Lighter(p.second, 0.3f), p.second));
    // The rectangle keeps only the part of the ellipse above y 66, a dome. The flat rim, which
    // reaches down to y 72, then closes it with a curved edge.
    Shape cap = art::Intersect(art::Ellipse({64, 58}, {60, 50}), art::RoundedRect({0, 0, 128, 66}, 0));
    Shape rim = art::Ellipse({64, 62}, {60, 10});
    // The second shadow is cast after the stem is painted, so it falls on the face below the cap.
    // The cap then hides the top of the stem, which starts at y 56.
    pic::Drop(c, art::Union(cap, rim), pic::kCharacterShadow);
    art::Fill(c, art::Union(cap, rim), Body(p, 8, 70));
    // `sizes` runs parallel to this list, and the loop's limit of 5 is written by hand, so a new
    // spot needs a change in all three places.
    const Vec2 spots[] = {{40, 30}, {78, 20}, {96, 44}, {60, 48}, {22, 52}};
    const float sizes[] = {10, 8, 9, 7, 6};
    for (int i = 0; i < 5; ++i)
        art::Fill(c, art::Circle(spots[i], sizes[i]), Color(1, 1, 1, 0.92f));
    DotEyes(c, {52, 86}, {76, 86}, 6);
    Smile(c, {64, 96}, 7, kInk, 3);
    Cheeks(c, {42, 100}, {86, 100}, {6, 4});
    art::Gloss(c, cap, 0.3f);
}

void Fox(PixelCanvas& c, const Palette& p) {
    for (float dir : {-1.0f, 1.0f}) {
        art::Fill(c,
                  art::Grow(art::Polygon({{64 + dir * 18, 36}, {64 + dir * 50, 4}, {64 + dir * 54, 52}}), 3),
                  p.main);
        art::Fill(c, art::Polygon({{64 + dir * 28, 36}, {64 + dir * 48, 14}, {64 + dir * 48, 44}}), p.second);
    }
    Shape head = art::Grow(art::Polygon({{10, 64}, {34, 36}, {94, 36}, {118, 64}, {64, 118}}), 6);
    pic::Drop(c, head, pic::kCharacterShadow);
    art::Fill(c, head, Body(p, 30, 122));
    // The notch at (64, 96) leaves a strip of the head colour running down between the eyes to
    // just above the nose, while the light part spreads out to the cheeks.
    art::Fill(c, art::Grow(art::Polygon({{20, 70}, {52, 74}, {64, 96}, {76, 74}, {108, 70}, {64, 118}}), 3),
              p.second);
    art::Fill(c, art::Ellipse({64, 108}, {8, 6}), kInk);
    Eyes(c, {44, 62}, {84, 62}, 9);
    art::Gloss(c, head, 0.2f);
}

void Cat(PixelCanvas& c, const Palette& p) {
    for (float dir : {-1.0f, 1.0f}) {
        art::Fill(c,
                  art::Grow(art::Polygon({{64 + dir * 14, 36}, {64 + dir * 46, 6}, {64 + dir * 52, 48}}), 4),
                  p.main);
        art::Fill(c, art::Polygon({{64 + dir * 24, 36}, {64 + dir * 44, 16}, {64 + dir * 46, 42}}),
                  Color(1.0f, 0.7f, 0.75f));
    }
    Shape head = art::Ellipse({64, 74}, {54, 46});
    pic::Drop(c, head, pic::kCharacterShadow);
    art::Fill(c, head, Body(p, 28, 120));
    for (float x : {52.0f, 64.0f, 76.0f})
        art::Fill(c, Line({x, 34}, {x, 48}, 5), p.second);
    const Color iris(0.5f, 0.82f, 0.35f);
    // Eyes draws only round pupils, so the upright slits are built here from nested ellipses. The
    // iris colour is fixed and doesn't follow the palette.
    for (Vec2 e : {Vec2{42, 70}, Vec2{86, 70}}) {
        art::Fill(c, art::Ellipse(e, {12, 13}), kWhite);
        art::Fill(c, art::Ellipse(e, {9, 11}), iris);
        art::Fill(c, art::Ellipse(e, {3, 9}), kInk);
        art::Fill(c, art::Circle({e.x - 3, e.y - 5}, 2.5f), kWhite);
    }
    art::Fill(c, art::Polygon({{58, 88}, {70, 88}, {64, 95}}), Color(1.0f, 0.55f, 0.62f));
    for (float dir : {-1.0f, 1.0f})
        for (float dy : {-4.0f, 4.0f})
            art::Fill(c, Line({64 + dir * 22, 94 + dy * 0.5f}, {64 + dir * 52, 90 + dy * 2}, 2.5f),
                      art::Darker(p.main, 0.45f));
    art::Gloss(c, head, 0.2f);
}

void Husky(PixelCanvas& c, const Palette& p) {
    for (float dir : {-1.0f, 1.0f}) {
        art::Fill(c,
                  art::Grow(art::Polygon({{64 + dir * 16, 34}, {64 + dir * 42, 2}, {64 + dir * 54, 44}}), 4),
                  p.main);
        art::Fill(c, art::Polygon({{64 + dir * 26, 34}, {64 + dir * 42, 14}, {64 + dir * 48, 40}}), p.second);
    }
    Shape head = art::Circle({64, 72}, 50);
    pic::Drop(c, head, pic::kCharacterShadow);
    art::Fill(c, head, Body(p, 22, 122));
    // Eye patches, muzzle and the wedge on the forehead become one shape, so a single fill paints
    // them without visible joins.
    Shape mask = art::Union(
        art::Union(art::Circle({44, 66}, 17), art::Circle({84, 66}, 17)),
        art::Union(art::Ellipse({64, 96}, {34, 24}), art::Polygon({{54, 40}, {74, 40}, {64, 70}})));
    art::Fill(c, mask, p.second);
    // A colour other than kInk makes Eyes add the smaller dark pupil inside the iris.
    Eyes(c, {44, 64}, {84, 64}, 9, Color(0.3f, 0.6f, 0.95f));
    art::Fill(c, art::Ellipse({64, 88}, {10, 7}), kInk);
    art::Fill(c, Arc({64, 94}, 9, 140, 220, 3), kInk);
    art::Gloss(c, head, 0.2f);
}

void Lion(PixelCanvas& c, const Palette& p) {
    Shape mane = art::Circle({64, 66}, 50);
    // Fourteen tufts stand evenly on a circle of radius 48, the first straight up. Neighbours are
    // about 21 apart and 30 wide, so they overlap and leave no gaps; far fewer tufts would open
    // the mane.
    for (int i = 0; i < 14; ++i) {
        const float a = static_cast<float>(i) / 14.0f * 2 * kPi;
        mane = art::Union(mane, art::Circle({64 + 48 * std::sin(a), 66 - 48 * std::cos(a)}, 15));
    }
    pic::Drop(c, mane, pic::kCharacterShadow);
    art::Fill(c, mane,
              art::VerticalGradient(4, 124, art::Lighter(p.second, 0.15f), art::Darker(p.second, 0.15f)));
    // The ears go on top of the mane but before the face, which covers their lower edges.
    art::Fill(c, art::Circle({40, 36}, 11), p.main);
    art::Fill(c, art::Circle({88, 36}, 11), p.main);
    Shape face = art::Circle({64, 70}, 38);
    art::Fill(c, face, Body(p, 32, 108));
    art::Fill(c, art::Ellipse({64, 88}, {20, 14}), art::Lighter(p.main, 0.5f));
    art::Fill(c, art::Polygon({{56, 80}, {72, 80}, {64, 89}}), art::Darker(p.second, 0.35f));
    DotEyes(c, {50, 64}, {78, 64}, 6);
    art::Gloss(c, face, 0.2f);
}

void Sheep(PixelCanvas& c, const Palette& p) {
    art::Fill(c, Oval({22, 70}, {16, 8}, 25), p.second);
    art::Fill(c, Oval({106, 70}, {16, 8}, -25), p.second);
    Shape wool = art::Circle({64, 64}, 38);
    const Vec2 puffs[] = {{30, 42}, {50, 24}, {78, 24}, {98, 42}, {104, 66},
                          {24, 66}, {40, 96}, {88, 96}, {64, 104}};
    // Each puff is joined to the wool before painting, so the whole fleece shares one shadow and
    // one gradient instead of showing nine separate balls.
    for (Vec2 w : puffs)
        wool = art::Union(wool, art::Circle(w, 18));
    pic::Drop(c, wool, pic::kCharacterShadow);
    art::Fill(c, wool, art::VerticalGradient(6, 122, kWhite, art::Darker(p.main, 0.1f)));
    Shape face = art::Ellipse({64, 78}, {28, 34});
    art::Fill(c, face,
              art::VerticalGradient(44, 112, art::Lighter(p.second, 0.1f), art::Darker(p.second, 0.15f)));
    Eyes(c, {54, 72}, {74, 72}, 7);
    art::Fill(c, Arc({64, 94}, 6, 130, 230, 3), art::Darker(p.second, 0.5f));
    // Painted last on purpose: the face starts at y 44 and this tuft reaches down to y 54, so wool
    // hangs over the forehead.
    art::Fill(c, art::Union(art::Circle({56, 44}, 10), art::Circle({72, 44}, 10)), kWhite);
}

void Cow(PixelCanvas& c, const Palette& p) {
    const Color horn(0.95f, 0.88f, 0.7f);
    art::Fill(c, Oval({30, 18}, {7, 14}, -30), horn);
    art::Fill(c, Oval({98, 18}, {7, 14}, 30), horn);
    art::Fill(c, Oval({14, 54}, {16, 9}, 20), p.second);
    art::Fill(c, Oval({114, 54}, {16, 9}, -20), p.second);
    Shape head = art::RoundedRect({22, 22, 84, 100}, 38);
    pic::Drop(c, head, pic::kCharacterShadow);
    art::Fill(c, head, art::VerticalGradient(22, 122, kWhite, art::Darker(p.main, 0.08f)));
    // The patches are clipped to the head because they run past it: the circle at (36, 40) reaches
    // x 18 while the head starts at x 22. The one on the cheek reaches x 116 and the head ends at
    // x 106.
    art::Fill(c, art::Intersect(art::Union(art::Circle({36, 40}, 18), art::Circle({46, 30}, 12)), head),
              p.second);
    art::Fill(c, art::Intersect(art::Circle({100, 74}, 16), head), p.second);
    Shape muzzle = art::Ellipse({64, 98}, {36, 22});
    art::Fill(c, muzzle, Color(1.0f, 0.72f, 0.74f));
    art::Fill(c, art::Ellipse({52, 98}, {5, 7}), Color(0.7f, 0.35f, 0.4f));
    art::Fill(c, art::Ellipse({76, 98}, {5, 7}), Color(0.7f, 0.35f, 0.4f));
    DotEyes(c, {46, 62}, {82, 62}, 7);
    art::Gloss(c, head, 0.2f);
}

void Monkey(PixelCanvas& c, const Palette& p) {
    for (float x : {18.0f, 110.0f}) {
        art::Fill(c, art::Circle({x, 66}, 20), p.main);
        art::Fill(c, art::Circle({x, 66}, 12), p.second);
    }
    Shape head = art::Circle({64, 64}, 48);
    pic::Drop(c, head, pic::kCharacterShadow);
    art::Fill(c, head, Body(p, 16, 112));
    // Two circles around the eyes and a wide ellipse for the muzzle make one light area; the eyes
    // sit at the centres of the circles.
    Shape face = art::Union(art::Union(art::Circle({50, 60}, 19), art::Circle({78, 60}, 19)),
                            art::Ellipse({64, 90}, {32, 24}));
    art::Fill(c, face, art::Lighter(p.second, 0.1f));
    DotEyes(c, {50, 60}, {78, 60}, 7);
    art::Fill(c, art::Ellipse({59, 82}, {2.5f, 3}), art::Darker(p.main, 0.3f));
    art::Fill(c, art::Ellipse({69, 82}, {2.5f, 3}), art::Darker(p.main, 0.3f));
    Smile(c, {64, 88}, 14, art::Darker(p.main, 0.35f), 4);
    art::Gloss(c, head, 0.2f);
}

void Penguin(PixelCanvas& c, const Palette& p) {
    Shape head = art::Circle({64, 68}, 54);
    pic::Drop(c, head, pic::kCharacterShadow);
    art::Fill(c, head, Body(p, 14, 122));
    Shape face = art::Union(art::Union(art::Circle({46, 68}, 26), art::Circle({82, 68}, 26)),
                            art::Ellipse({64, 96}, {36, 24}));
    art::Fill(c, art::Intersect(face, head), p.second);
    DotEyes(c, {48, 64}, {80, 64}, 7);
    const Color beak(1.0f, 0.66f, 0.2f);
    art::Fill(c, art::Grow(art::Polygon({{52, 80}, {76, 80}, {64, 96}}), 2), beak);
    Cheeks(c, {32, 86}, {96, 86});
    art::Gloss(c, head, 0.3f);
}

void Giraffe(PixelCanvas& c, const Palette& p) {
    for (float dir : {-1.0f, 1.0f}) {
        art::Fill(c, Line({64 + dir * 16, 36}, {64 + dir * 20, 10}, 8), art::Darker(p.main, 0.05f));
        art::Fill(c, art::Circle({64 + dir * 20, 10}, 8), p.second);
        // The tilt is multiplied by `dir` as well, since mirroring only the position would leave
        // both ears leaning the same way.
        art::Fill(c, Oval({64 + dir * 48, 46}, {16, 8}, dir * 25), p.main);
    }
    Shape head = art::Ellipse({64, 70}, {42, 48});
    pic::Drop(c, head, pic::kCharacterShadow);
    art::Fill(c, head, Body(p, 22, 118));
    // Paired by index with the radii in `r`, so both lists have to stay the same length as the
    // loop count.
    const Vec2 spots[] = {{42, 42}, {84, 38}, {64, 30}, {30, 66}, {98, 66}};
    const float r[] = {8, 7, 5, 6, 6};
    for (int i = 0; i < 5; ++i)
        art::Fill(c, art::Intersect(art::Circle(spots[i], r[i]), head), p.second);
    art::Fill(c, art::Ellipse({64, 98}, {30, 20}), art::Lighter(p.main, 0.45f));
    art::Fill(c, art::Ellipse({54, 96}, {3.5f, 5}), art::Darker(p.second, 0.2f));
    art::Fill(c, art::Ellipse({74, 96}, {3.5f, 5}), art::Darker(p.second, 0.2f));
    Eyes(c, {46, 64}, {82, 64}, 9);
    Cheeks(c, {30, 84}, {98, 84});
    art::Gloss(c, head, 0.2f);
}

void Koala(PixelCanvas& c, const Palette& p) {
    for (float x : {22.0f, 106.0f}) {
        art::Fill(c, art::Circle({x, 40}, 26), p.main);
        art::Fill(c, art::Circle({x, 42}, 15), p.second);
    }
    Shape head = art::Circle({64, 74}, 48);
    pic::Drop(c, head, pic::kCharacterShadow);
    art::Fill(c, head, Body(p, 26, 122));
    art::Fill(c, art::Ellipse({64, 84}, {14, 19}), Color(0.24f, 0.24f, 0.3f));
    // A translucent white spot up and to the left makes the nose look shiny; it has to follow the
    // nose.
    art::Fill(c, art::Ellipse({60, 76}, {4, 5}), Color(1, 1, 1, 0.35f));
    DotEyes(c, {40, 70}, {88, 70}, 6);
    Cheeks(c, {32, 92}, {96, 92});
    art::Gloss(c, head, 0.2f);
}

void Hippo(PixelCanvas& c, const Palette& p) {
    art::Fill(c, art::Circle({32, 24}, 11), p.second);
    art::Fill(c, art::Circle({96, 24}, 11), p.second);
    Shape top = art::Ellipse({64, 50}, {44, 36});
    Shape snout = art::Ellipse({64, 90}, {58, 34});
    // The union serves the shadow and the base colour. The snout is then filled again with a
    // lighter gradient so that it stands out, and the gloss is shaped to the upper part only.
    Shape head = art::Union(top, snout);
    pic::Drop(c, head, pic::kCharacterShadow);
    art::Fill(c, head, Body(p, 14, 124));
    art::Fill(c, snout,
              art::VerticalGradient(56, 124, art::Lighter(p.main, 0.3f), art::Lighter(p.main, 0.1f)));
    DotEyes(c, {46, 44}, {82, 44}, 7);
    art::Fill(c, art::Ellipse({46, 80}, {6, 8}), p.second);
    art::Fill(c, art::Ellipse({82, 80}, {6, 8}), p.second);
    art::Fill(c, art::RoundedRect({48, 108, 10, 10}, 2), kWhite);
    art::Fill(c, art::RoundedRect({70, 108, 10, 10}, 2), kWhite);
    Cheeks(c, {22, 94}, {106, 94});
    art::Gloss(c, top, 0.2f);
}

void Owl(PixelCanvas& c, const Palette& p) {
    for (float dir : {-1.0f, 1.0f})
        art::Fill(c,
                  art::Grow(art::Polygon({{64 + dir * 24, 30}, {64 + dir * 52, 2}, {64 + dir * 50, 44}}), 3),
                  p.second);
    Shape head = art::Ellipse({64, 72}, {54, 50});
    pic::Drop(c, head, pic::kCharacterShadow);
    art::Fill(c, head, Body(p, 22, 122));
    const Color disc = art::Lighter(p.main, 0.6f);
    art::Fill(c, art::Circle({44, 64}, 24), disc);
    art::Fill(c, art::Circle({84, 64}, 24), disc);
    const Color iris(1.0f, 0.72f, 0.15f);
    // Drawn here and not with Eyes because the pupil is larger, 9 of 15, and the amber iris takes
    // the place of the white.
    for (Vec2 e : {Vec2{44, 64}, Vec2{84, 64}}) {
        art::Fill(c, art::Circle(e, 15), iris);
        art::Fill(c, art::Circle(e, 9), kInk);
        art::Fill(c, art::Circle({e.x - 3, e.y - 4}, 3), kWhite);
    }
    art::Fill(c, art::Grow(art::Polygon({{58, 80}, {70, 80}, {64, 96}}), 1.5f), Color(0.98f, 0.6f, 0.15f));
    // Three short upward-opening arcs side by side suggest breast feathers.
    for (float x : {46.0f, 64.0f, 82.0f})
        art::Fill(c, Arc({x, 104}, 7, 120, 240, 3), art::Darker(p.main, 0.25f));
    art::Gloss(c, head, 0.2f);
}

void Raccoon(PixelCanvas& c, const Palette& p) {
    // The mask colour is fixed, so the face keeps its dark mask with whatever body colours the
    // character has.
    const Color dark(0.17f, 0.18f, 0.22f);
    for (float dir : {-1.0f, 1.0f}) {
        art::Fill(c,
                  art::Grow(art::Polygon({{64 + dir * 18, 36}, {64 + dir * 44, 6}, {64 + dir * 54, 44}}), 4),
                  p.main);
        art::Fill(c, art::Polygon({{64 + dir * 28, 36}, {64 + dir * 44, 18}, {64 + dir * 48, 40}}), dark);
    }
    Shape head = art::Ellipse({64, 74}, {56, 46});
    pic::Drop(c, head, pic::kCharacterShadow);
    art::Fill(c, head, Body(p, 28, 120));
    // The ellipse ends at y 122 and the head at y 120, so without the clip the light muzzle would
    // stick out below the chin.
    art::Fill(c, art::Intersect(art::Ellipse({64, 98}, {40, 24}), head), p.second);
    art::Fill(c, art::Polygon({{58, 30}, {70, 30}, {64, 58}}), p.second);
    // A bar from x 40 to 88 bridges the gap between the two tilted ovals, which makes a single
    // band across the eyes.
    Shape mask = art::Union(art::Union(Oval({42, 68}, {22, 13}, 15), Oval({86, 68}, {22, 13}, -15)),
                            art::RoundedRect({40, 62, 48, 10}, 4));
    art::Fill(c, mask, dark);
    Eyes(c, {44, 68}, {84, 68}, 7);
    art::Fill(c, art::Ellipse({64, 88}, {8, 6}), dark);
    art::Gloss(c, head, 0.2f);
}

// A character the game has no face for (a character file with a new name): a round face in its colours.
void Plain(PixelCanvas& c, const Palette& p) {
    Shape head = art::Circle({64, 68}, 52);
    pic::Drop(c, head, pic::kCharacterShadow);
    art::Fill(c, head, Body(p, 16, 120));
    art::Fill(c, art::Ellipse({64, 98}, {30, 14}), p.second);
    Eyes(c, {44, 60}, {84, 60}, 13);
    art::Gloss(c, head, 0.25f);
}

using Face = void (*)(PixelCanvas&, const Palette&);

// The table is built on the first call and shared after that. Keys have to equal the character's
// name exactly, and some differ from the function they lead to: "fog" draws Frog, "bug" Ladybug
// and "dog" Husky. LookOf has the same set of keys, so a new character needs an entry in both to
// avoid a fallback.
const std::map<std::string, Face>& Faces() {
    static const std::map<std::string, Face> faces = {
        {"snake", Snake}, {"fog", Frog},           {"pig", Pig},           {"bug", Ladybug},
        {"panda", Panda}, {"chicken", Chicken},    {"mushroom", Mushroom}, {"fox", Fox},
        {"cat", Cat},     {"dog", Husky},          {"lion", Lion},         {"sheep", Sheep},
        {"cow", Cow},     {"monkey", Monkey},      {"penguin", Penguin},   {"giraffe", Giraffe},
        {"koala", Koala}, {"hippopotamus", Hippo}, {"owl", Owl},           {"raccoon", Raccoon}};
    return faces;
}

// ---- eggs: the main colour with a pattern in the second ----

enum class EggPattern { Spots, Zigzag, Stripes, Dots, Hearts };

void Egg(PixelCanvas& c, const Palette& p, EggPattern pattern) {
    Shape egg = art::Ellipse({64, 86}, {50, 66});
    pic::Drop(c, egg, pic::kCharacterShadow);
    art::Fill(c, egg, art::VerticalGradient(20, 152, art::Lighter(p.main, 0.3f), p.main));
    // The pattern must read on the egg: a second colour too close to the first is deepened.
    Color mark = p.second;
    // Squared distance between the two colours, with 0.04 standing for a distance of 0.2. Greys of
    // 0.5 and 0.6 give 0.03, so the mark is darkened; 0.5 and 0.7 give 0.12 and it stays as it is.
    const float dr = mark.r - p.main.r, dg = mark.g - p.main.g, db = mark.b - p.main.b;
    if (dr * dr + dg * dg + db * db < 0.04f) mark = art::Darker(mark, 0.35f);
    switch (pattern) {
        case EggPattern::Spots: {
            const Vec2 at[] = {{44, 56}, {82, 44}, {90, 92}, {50, 108}, {70, 130}, {30, 86}};
            const float r[] = {11, 8, 12, 9, 7, 6};
            for (int i = 0; i < 6; ++i)
                art::Fill(c, art::Intersect(art::Circle(at[i], r[i]), egg), mark);
            break;
        }
        case EggPattern::Zigzag: {
            std::vector<Vec2> band;
            // The upper edge runs left to right with x from 4 to 124, swinging between y 94 and
            // 78. The second loop returns right to left 18 lower, so the outline goes round once
            // without crossing itself. The band is wider than the egg, and the clip trims its
            // ends.
            for (int i = 0; i <= 8; ++i)
                band.push_back({4.0f + 15.0f * i, i % 2 ? 78.0f : 94.0f});
            for (int i = 8; i >= 0; --i)
                band.push_back({4.0f + 15.0f * i, i % 2 ? 96.0f : 112.0f});
            art::Fill(c, art::Intersect(art::Polygon(band), egg), mark);
            break;
        }
        case EggPattern::Stripes:
            for (float y : {60.0f, 92.0f, 124.0f})
                art::Fill(c, art::Intersect(art::RoundedRect({0, y, 128, 12}, 0), egg), mark);
            break;
        case EggPattern::Dots:
            for (int row = 0; row < 6; ++row)
                for (int col = 0; col < 5; ++col) {
                    // Odd rows shift by 10, about half the spacing of 21, so the dots are
                    // staggered. The grid is larger than the egg: the dot at (22, 40) falls
                    // outside and vanishes in the clip, and dots on the edge are cut.
                    const Vec2 d{22.0f + 21.0f * col + (row % 2 ? 10.0f : 0.0f), 40.0f + 20.0f * row};
                    art::Fill(c, art::Intersect(art::Circle(d, 4.5f), egg), mark);
                }
            break;
        case EggPattern::Hearts:
            // The hearts are placed well inside the egg and need no clip. Each is two circles and
            // a triangle: around (48, 70) the circles are centred at x 42 and 54, and the tip is
            // at (48, 87).
            for (Vec2 h : {Vec2{48, 70}, Vec2{84, 100}, Vec2{50, 124}}) {
                Shape heart = art::Union(
                    art::Union(art::Circle({h.x - 6, h.y}, 7), art::Circle({h.x + 6, h.y}, 7)),
                    art::Polygon({{h.x - 12.5f, h.y + 3}, {h.x + 12.5f, h.y + 3}, {h.x, h.y + 17}}));
                art::Fill(c, heart, mark);
            }
            break;
    }
    // A crack shows the little one is ready.
    art::Fill(c, art::Polygon({{52, 34}, {58, 44}, {54, 48}, {62, 56}, {60, 46}, {64, 42}}),
              Color(1, 1, 1, 0.7f));
    art::Gloss(c, egg, 0.35f);
}

// ---- body segments: white shapes that the body colours tint ----

enum class Segment { Round, Square, Spotted, Striped, Scalloped };

void BodySegment(PixelCanvas& c, Segment kind) {
    // No palette comes in here: only white and greys are used, so the shading survives under any
    // body colour.
    const Color shade(0.72f, 0.72f, 0.72f);
    switch (kind) {
        case Segment::Round:
            art::Fill(c, art::Circle({32, 32}, 30),
                      art::RadialGradient({26, 24}, 40, kWhite, Color(0.82f, 0.82f, 0.82f)));
            break;
        case Segment::Square:
            art::Fill(c, art::RoundedRect({2, 2, 60, 60}, 14), kWhite);
            art::Stroke(c, art::RoundedRect({6, 6, 52, 52}, 11), 3, Color(0.85f, 0.85f, 0.85f));
            break;
        case Segment::Spotted:
            art::Fill(c, art::Circle({32, 32}, 30), kWhite);
            for (Vec2 s : {Vec2{22, 22}, Vec2{42, 36}, Vec2{24, 44}})
                art::Fill(c, art::Circle(s, 6), shade);
            break;
        case Segment::Striped:
            art::Fill(c, art::Circle({32, 32}, 30), kWhite);
            for (float y : {20.0f, 38.0f})
                art::Fill(c, art::Intersect(art::RoundedRect({0, y, 64, 7}, 3), art::Circle({32, 32}, 30)),
                          shade);
            break;
        case Segment::Scalloped: {
            Shape s = art::Circle({32, 32}, 24);
            // Eight bumps of radius 9 stand 22 from the centre, so they reach 31 and just fit the
            // 64-wide picture. Neighbours are about 17 apart and 18 wide, so they barely overlap;
            // smaller bumps would separate.
            for (int i = 0; i < 8; ++i) {
                const float a = static_cast<float>(i) / 8.0f * 2 * kPi;
                s = art::Union(s, art::Circle({32 + 22 * std::sin(a), 32 - 22 * std::cos(a)}, 9));
            }
            art::Fill(c, s, kWhite);
            art::Fill(c, art::Circle({32, 32}, 12), Color(0.9f, 0.9f, 0.9f));
            break;
        }
    }
}

// The choices that depend on the name alone; colours are kept apart in Palette.
struct Look {
    EggPattern egg;
    Segment segment;
};

Look LookOf(const std::string& name) {
    static const std::map<std::string, Look> looks = {{"snake", {EggPattern::Spots, Segment::Square}},
                                                      {"fog", {EggPattern::Dots, Segment::Square}},
                                                      {"pig", {EggPattern::Hearts, Segment::Round}},
                                                      {"bug", {EggPattern::Spots, Segment::Spotted}},
                                                      {"panda", {EggPattern::Spots, Segment::Round}},
                                                      {"chicken", {EggPattern::Zigzag, Segment::Round}},
                                                      {"mushroom", {EggPattern::Dots, Segment::Spotted}},
                                                      {"fox", {EggPattern::Zigzag, Segment::Striped}},
                                                      {"cat", {EggPattern::Stripes, Segment::Striped}},
                                                      {"dog", {EggPattern::Zigzag, Segment::Square}},
                                                      {"lion", {EggPattern::Stripes, Segment::Scalloped}},
                                                      {"sheep", {EggPattern::Dots, Segment::Scalloped}},
                                                      {"cow", {EggPattern::Zigzag, Segment::Spotted}},
                                                      {"monkey", {EggPattern::Hearts, Segment::Round}},
                                                      {"penguin", {EggPattern::Zigzag, Segment::Round}},
                                                      {"giraffe", {EggPattern::Spots, Segment::Spotted}},
                                                      {"koala", {EggPattern::Dots, Segment::Round}},
                                                      {"hippopotamus", {EggPattern::Hearts, Segment::Round}},
                                                      {"owl", {EggPattern::Stripes, Segment::Scalloped}},
                                                      {"raccoon", {EggPattern::Stripes, Segment::Striped}}};
    auto it = looks.find(name);
    if (it != looks.end()) return it->second;
    // An unlisted name still gets a steady look within a run, since equal strings hash alike.
    // Another standard library may hash differently, so the look isn't fixed across platforms.
    const size_t h = std::hash<std::string>{}(name);
    // The two lowest base-5 digits of the hash pick pattern and segment separately, which allows
    // 25 combinations. A hash of 38 gives 38 % 5 = 3, Dots, and 38 / 5 = 7, 7 % 5 = 2, Spotted.
    return {static_cast<EggPattern>(h % 5), static_cast<Segment>((h / 5) % 5)};
}
}  // namespace

// The callbacks capture copies, so they don't depend on `character` staying alive, but a later
// change to its colours won't reach sprites already registered.
void RegisterCharacterPictures(const _StructChar& character) {
    const Palette palette{character.bodyCol01, character.bodyCol02};
    auto face = Faces().find(character.name);
    // Face and look are resolved once here, so the callbacks do no lookup by name.
    const Face draw = face != Faces().end() ? face->second : Plain;
    const Look look = LookOf(character.name);
    // The picture sizes have to match the coordinates written into the drawing functions: faces
    // are laid out for 128 x 128, segments for 64 x 64 around (32, 32), and the egg, which reaches
    // y 152, for a height of 160.
    art::RegisterSprite(character.head, 128, 128, [draw, palette](PixelCanvas& c) { draw(c, palette); });
    art::RegisterSprite(character.body, 64, 64, [look](PixelCanvas& c) { BodySegment(c, look.segment); });
    art::RegisterSprite(character.egg, 128, 160,
                        [palette, look](PixelCanvas& c) { Egg(c, palette, look.egg); });
}
