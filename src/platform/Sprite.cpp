/*
 * Does the pixel arithmetic on canvases and keeps the named pictures. Pixels lie row by row as
 * packed ARGB whose colour is not multiplied by alpha; blending unpacks them to floats and packs
 * the result again. The registry owns its sprites and hands out plain pointers, which last until
 * the same name is registered again or the statics are reset. Registering stores a sprite without
 * running its painter.
 */
#include "platform/Sprite.h"

#include <cmath>
#include <map>

#include "platform/Statics.h"

namespace engine {

namespace {
std::map<std::string, std::unique_ptr<Sprite>>& Registry() {
    static std::map<std::string, std::unique_ptr<Sprite>> registry;
    ENGINE_REGISTER_STATIC_RESET([] { Registry().clear(); });
    return registry;
}

uint32_t Channel(float v) {
    // Clamping first keeps a channel from spilling into its neighbours when packed; 0.5 gives
    // 127.5, which rounds to 128.
    return static_cast<uint32_t>(std::lround(Clamp01(v) * 255.0f));
}
}  // namespace

uint32_t PackColor(Color c) {
    return (Channel(c.a) << 24u) | (Channel(c.r) << 16u) | (Channel(c.g) << 8u) | Channel(c.b);
}

Color UnpackColor(uint32_t argb) {
    return {static_cast<float>((argb >> 16u) & 0xffu) / 255.0f,
            static_cast<float>((argb >> 8u) & 0xffu) / 255.0f, static_cast<float>(argb & 0xffu) / 255.0f,
            static_cast<float>((argb >> 24u) & 0xffu) / 255.0f};
}

uint32_t PixelCanvas::Get(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
}

void PixelCanvas::Set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = PackColor(c);
}

void PixelCanvas::Blend(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    Color d = UnpackColor(Get(x, y));
    float a = Clamp01(c.a);
    float outA = a + d.a * (1.0f - a);
    // Nothing visible on either side: stop before the division by outA below.
    if (outA <= 0.0f) {
        Set(x, y, Color::Clear());
        return;
    }
    // Dividing by outA undoes the alpha weighting. Red at alpha 0.5 over blue at 0.5 gives outA
    // 0.75, red 0.5 / 0.75 = 0.67 and blue 0.25 / 0.75 = 0.33.
    Color o{(c.r * a + d.r * d.a * (1.0f - a)) / outA, (c.g * a + d.g * d.a * (1.0f - a)) / outA,
            (c.b * a + d.b * d.a * (1.0f - a)) / outA, outA};
    Set(x, y, o);
}

const Sprite* Sprites::Register(Sprite sprite) {
    // The static reset leaves this counter alone, so serials do not repeat after the registry is
    // cleared. The first is 1; 0 stays the mark of an unregistered sprite.
    static uint64_t nextSerial = 0;
    auto owned = std::make_unique<Sprite>(std::move(sprite));
    owned->serial = ++nextSerial;
    const Sprite* raw = owned.get();
    Registry()[raw->name] = std::move(owned);
    return raw;
}

const Sprite* Sprites::Get(const std::string& name) {
    auto& r = Registry();
    auto it = r.find(name);
    return it == r.end() ? nullptr : it->second.get();
}

size_t Sprites::Count() {
    return Registry().size();
}

std::vector<const Sprite*> Sprites::All() {
    std::vector<const Sprite*> all;
    all.reserve(Registry().size());
    for (const auto& [name, sprite] : Registry())
        all.push_back(sprite.get());
    return all;
}

void BleedIntoClear(PixelCanvas& canvas) {
    const std::vector<uint32_t> src = canvas.pixels;
    const int w = canvas.width;
    const int h = canvas.height;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t& px =
                canvas.pixels[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
            if ((px >> 24u) != 0) continue;
            uint32_t r = 0, g = 0, b = 0, n = 0;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                    uint32_t q =
                        src[static_cast<size_t>(ny) * static_cast<size_t>(w) + static_cast<size_t>(nx)];
                    // Clear neighbours, and the pixel itself, have no colour to lend and would
                    // darken the average.
                    if ((q >> 24u) == 0) continue;
                    r += (q >> 16u) & 0xffu;
                    g += (q >> 8u) & 0xffu;
                    b += q & 0xffu;
                    ++n;
                }
            }
            // The top byte stays 0, so the pixel remains clear. Reds of 255 and 100 average to
            // 177, rounded down; with no visible neighbour the pixel is left as it was, so colour
            // spreads one pixel only.
            if (n > 0) px = ((r / n) << 16u) | ((g / n) << 8u) | (b / n);
        }
    }
}

}  // namespace engine
