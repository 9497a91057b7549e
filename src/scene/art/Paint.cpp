/*
 * Makes the paints that the drawing calls ask for a colour at each covered pixel, plus small
 * colour helpers; each paint keeps copies of its settings.
 */
#include "scene/art/Paint.h"

#include <cmath>

namespace art {

Paint Solid(Color color) {
    return [color](Vec2) { return color; };
}

Paint VerticalGradient(float yTop, float yBottom, Color top, Color bottom) {
    const float span = yBottom - yTop;
    return [=](Vec2 p) {
        // A zero span gives `top` everywhere. `t` is not limited here, so the flat ends rest on
        // Color::Lerp.
        float t = span != 0.0f ? (p.y - yTop) / span : 0.0f;
        return Color::Lerp(top, bottom, t);
    };
}

Paint RadialGradient(Vec2 centre, float radius, Color inner, Color outer) {
    return [=](Vec2 p) {
        Vec2 d = p - centre;
        // A radius of zero or less gives `outer` everywhere.
        float t = radius > 0.0f ? std::sqrt(d.x * d.x + d.y * d.y) / radius : 1.0f;
        return Color::Lerp(inner, outer, t);
    };
}

Color Lighter(Color c, float amount) {
    Color l = Color::Lerp(c, Color::White(), amount);
    l.a = c.a;
    return l;
}

Color Darker(Color c, float amount) {
    Color d = Color::Lerp(c, Color::Black(), amount);
    d.a = c.a;
    return d;
}

Color WithAlpha(Color c, float alpha) {
    c.a = alpha;
    return c;
}

}  // namespace art
