/*
 * Turns vectors and colours into text, reads colours from hex, and blends and converts colours.
 * Hex text carries 8 bits a channel, so a trip through ToHex and FromHex clamps each channel to 0
 * to 1 and rounds it to a step of 1/255. RGBToHSV and HSVToRGB share a hue scale where 0 to 1 is
 * the full circle, cut into six sectors.
 */
#include "platform/Math.h"

#include <cstdio>

namespace engine {

std::string Vec3::ToString() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", x, y, z);
    return buf;
}

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

bool Color::FromHex(const std::string& text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    // Alpha stays 1 when the text has only six digits.
    float ch[4] = {1, 1, 1, 1};
    for (size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        int hi = HexDigit(text[i]);
        int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return false;
        ch[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = Color(ch[0], ch[1], ch[2], ch[3]);
    return true;
}

std::string Color::ToHex() const {
    // Rounds to the nearest step: 0.5 gives 127.5, then 128, written as 80.
    auto byte = [](float v) { return static_cast<int>(std::lround(Clamp01(v) * 255.0f)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", byte(r), byte(g), byte(b), byte(a));
    return buf;
}

Color Color::Lerp(Color a, Color b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    float mx = std::fmax(c.r, std::fmax(c.g, c.b));
    float mn = std::fmin(c.r, std::fmin(c.g, c.b));
    float d = mx - mn;
    v = mx;
    s = mx > 0.0f ? d / mx : 0.0f;
    // A grey has no hue: it gets 0, and the divisions by d below are avoided.
    if (d <= 0.0f) {
        h = 0.0f;
        return;
    }
    if (mx == c.r) {
        h = (c.g - c.b) / d;
        // Reds that lean to blue come out negative: (1, 0, 0.5) gives -0.5, moved to 5.5 and then
        // to about 0.917 of the circle.
        if (h < 0.0f) h += 6.0f;
    } else if (mx == c.g) {
        h = (c.b - c.r) / d + 2.0f;
    } else {
        h = (c.r - c.g) / d + 4.0f;
    }
    h /= 6.0f;
}

Color Color::HSVToRGB(float h, float s, float v) {
    // The standard conversion; like the engines this game was made for, it does not clamp S or V, so a
    // saturation above 1 pushes the weaker channels below 0.
    h = h - std::floor(h);
    float hh = h * 6.0f;
    // A tiny negative h can round to exactly 1 after the wrap, making hh 6; the remainder brings
    // it back to sector 0.
    int sector = static_cast<int>(std::floor(hh)) % 6;
    float f = hh - std::floor(hh);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

}  // namespace engine
