/*
 * Builds shapes as a signed distance function, negative inside, together with a box that tells the
 * drawing code where to look. Grow and the combining functions take shapes by value and wrap their
 * distance functions in a new one, so a picture is made by nesting calls. The distance functions
 * they are given must not be empty, since the new one calls them unchecked. Combined distances
 * keep the right sign but can be inexact away from the outline.
 */
#include "scene/art/Shape.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace art {

namespace {
constexpr float kPi = 3.14159265358979323846f;

float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// A point at `radius` from `centre` towards `degrees` (0 up, clockwise, in a y-down picture).
Vec2 Polar(Vec2 centre, float radius, float degrees) {
    float r = degrees * kPi / 180.0f;
    // Up is minus y, hence the subtracted cosine: 0 degrees gives a point above the centre, 90 one
    // to its right.
    return {centre.x + radius * std::sin(r), centre.y - radius * std::cos(r)};
}

Box BoundsOf(const std::vector<Vec2>& points) {
    if (points.empty()) return {};
    float x0 = points[0].x, x1 = points[0].x, y0 = points[0].y, y1 = points[0].y;
    for (Vec2 p : points) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}
}  // namespace

Shape RoundedRect(Box box, float radius) {
    Vec2 c = box.centre();
    Vec2 half{std::max(box.width, 0.0f) * 0.5f, std::max(box.height, 0.0f) * 0.5f};
    // A corner cannot be rounder than half the shorter side: a 20 x 10 box asked for radius 8 gets
    // 5.
    float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    return {[c, half, r](Vec2 p) {
                Vec2 q{std::fabs(p.x - c.x) - (half.x - r), std::fabs(p.y - c.y) - (half.y - r)};
                Vec2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
                // `q` is measured from the inner box that is left when the radius is taken off
                // each side. For a 100 x 60 box with radius 10, a point 53 right of the centre has
                // q = (13, -20) and gives 13 - 10 = 3 outside; the centre gives -20 - 10 = -30.
                return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
            },
            box};
}

Shape Circle(Vec2 centre, float radius) {
    return {[centre, radius](Vec2 p) { return Length(p - centre) - radius; },
            {centre.x - radius, centre.y - radius, 2 * radius, 2 * radius}};
}

Shape Ellipse(Vec2 centre, Vec2 radii) {
    // The lower limit keeps the divisions below finite for a zero or negative radius.
    float a = std::max(radii.x, 1e-3f);
    float b = std::max(radii.y, 1e-3f);
    if (std::fabs(a - b) < 1e-4f) return Circle(centre, a);
    return {[centre, a, b](Vec2 p) {
                // The implicit function divided by its gradient's length: exact on the outline, close nearby.
                Vec2 d = p - centre;
                float k0 = Length({d.x / a, d.y / b});
                float k1 = Length({d.x / (a * a), d.y / (b * b)});
                // At the centre the gradient vanishes, so the answer is the smaller radius, as a
                // distance inside.
                if (k1 <= 0.0f) return -std::min(a, b);
                return k0 * (k0 - 1.0f) / k1;
            },
            {centre.x - a, centre.y - b, 2 * a, 2 * b}};
}

Shape Polygon(std::vector<Vec2> points) {
    // Must come before the move in the next statement, which empties `points`.
    Box bounds = BoundsOf(points);
    return {[pts = std::move(points)](Vec2 p) {
                // Fewer than three points enclose nothing; the huge distance keeps every pixel
                // uncovered.
                if (pts.size() < 3) return 1e9f;
                float best = 1e30f;
                bool inside = false;
                // `j` trails `i` and starts at the last point, so the closing edge is included.
                for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                    Vec2 a = pts[j];
                    Vec2 b = pts[i];
                    Vec2 e = b - a;
                    Vec2 w = p - a;
                    float len2 = Dot(e, e);
                    // The nearest point of the edge, held between its ends. Two equal points in a
                    // row give an edge of no length, and `t` stays 0 instead of dividing by zero.
                    float t = len2 > 0.0f ? std::clamp(Dot(w, e) / len2, 0.0f, 1.0f) : 0.0f;
                    best = std::min(best, Length(w - e * t));
                    // Counts the edges crossed by a line running right from `p`; an odd count
                    // means inside. The first test skips level edges, so the division is never by
                    // zero, and counts a corner shared by two edges correctly.
                    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * e.x)
                        inside = !inside;
                }
                return inside ? -best : best;
            },
            bounds};
}

// Moves the outline out by `amount`, or in when it is negative. Growing a polygon also rounds its
// outer corners, and the bounds widen with it so that the new rim is drawn.
Shape Grow(Shape shape, float amount) {
    Box b = shape.bounds.Inset(-amount);
    return {[d = std::move(shape.distance), amount](Vec2 p) { return d(p) - amount; }, b};
}

std::vector<Vec2> StarPoints(Vec2 centre, float outerRadius, float innerRadius, int tips, float angle) {
    std::vector<Vec2> pts;
    tips = std::max(tips, 2);
    pts.reserve(static_cast<size_t>(tips) * 2);
    // Five tips give a step of 36 degrees: outer points at 0, 72, 144 and so on, with inner points
    // halfway between.
    const float step = 180.0f / static_cast<float>(tips);
    for (int i = 0; i < tips * 2; ++i)
        pts.push_back(
            Polar(centre, i % 2 == 0 ? outerRadius : innerRadius, angle + step * static_cast<float>(i)));
    return pts;
}

std::vector<Vec2> TrianglePoints(Vec2 centre, float radius, float angle) {
    return {Polar(centre, radius, angle), Polar(centre, radius, angle + 120.0f),
            Polar(centre, radius, angle + 240.0f)};
}

std::vector<Vec2> ArrowPoints(Box box, float angle, float headFraction, float shaftFraction) {
    // Drawn pointing up in a unit box around the centre, then turned and scaled into place.
    const float head = std::clamp(headFraction, 0.05f, 1.0f);
    // Half the width, since the shaft runs to both sides of the middle: a fraction of 0.42 gives
    // 0.21 each way.
    const float shaft = std::clamp(shaftFraction, 0.05f, 1.0f) * 0.5f;
    const Vec2 unit[] = {{0.0f, -0.5f},  {0.5f, -0.5f + head},   {shaft, -0.5f + head}, {shaft, 0.5f},
                         {-shaft, 0.5f}, {-shaft, -0.5f + head}, {-0.5f, -0.5f + head}};
    // Turning a sideways arrow swaps which side of the box its length runs along.
    const float r = angle * kPi / 180.0f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    // A box 100 x 40 with the arrow at 90 degrees gives it a length of 100 and a head 40 across,
    // so the turned arrow still fills its box.
    const bool sideways = std::fabs(s) > std::fabs(c);
    const float along = sideways ? box.width : box.height;
    const float across = sideways ? box.height : box.width;
    const Vec2 mid = box.centre();
    std::vector<Vec2> pts;
    pts.reserve(7);
    for (Vec2 u : unit) {
        Vec2 v{u.x * across, u.y * along};
        // Scales first and turns afterwards; with y down this turns clockwise, so 90 degrees
        // points the arrow right.
        pts.push_back({mid.x + v.x * c - v.y * s, mid.y + v.x * s + v.y * c});
    }
    return pts;
}

Shape Union(Shape a, Shape b) {
    Box box = a.bounds;
    // Takes the far edges first, then the width from them: boxes from 38 to 56 and from 72 to 90
    // join into 38 to 90, which is 52 wide.
    float x1 = std::max(a.bounds.x + a.bounds.width, b.bounds.x + b.bounds.width);
    float y1 = std::max(a.bounds.y + a.bounds.height, b.bounds.y + b.bounds.height);
    box.x = std::min(a.bounds.x, b.bounds.x);
    box.y = std::min(a.bounds.y, b.bounds.y);
    box.width = x1 - box.x;
    box.height = y1 - box.y;
    return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::min(a(p), b(p)); },
            box};
}

// Inside only where both distances are negative, hence the larger one. The result lies within `a`,
// so its bounds are enough; passing the smaller shape first means fewer pixels to visit.
Shape Intersect(Shape a, Shape b) {
    Box box = a.bounds;
    return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::max(a(p), b(p)); },
            box};
}

// Negating `b` swaps its inside and outside, so this keeps the part of `a` outside `b`. For
// circles of radius 36 and 22, a point 30 from the centre gives max(-6, -8) = -6, in the ring; one
// at 20 gives max(-16, 2) = 2, in the hole.
Shape Subtract(Shape a, Shape b) {
    Box box = a.bounds;
    return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::max(a(p), -b(p)); },
            box};
}

}  // namespace art
