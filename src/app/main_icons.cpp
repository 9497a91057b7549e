// Draws the home-screen icons of the web game from the game's own pictures: the start screen's backdrop with
// the first character's face on it. Run by the web build (under node): `snakeicons OUT_DIR ASSETS_DIR` writes
// icon-32.png (the browser tab's), icon-192.png, icon-512.png and icon-maskable-512.png into OUT_DIR.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "game/snake/SObj_Char.h"
#include "platform/Sprite.h"
#include "scene/art/SpriteArt.h"
#include "scene/pictures/Pictures.h"

// zlib's deflate, from the host (node's zlib; see snake_icons.js): `*out` is the caller's to free().
extern "C" int icons_deflate(const uint8_t* data, int size, uint8_t** out);

namespace {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;  // premultiplied by a
};

// A picture sampled with bilinear filtering at (u, v) in 0..1, premultiplied.
Rgba Sample(const engine::PixelCanvas& pic, float u, float v) {
    const float x = u * static_cast<float>(pic.width) - 0.5f;
    const float y = v * static_cast<float>(pic.height) - 0.5f;
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0);
    const float fy = y - static_cast<float>(y0);
    Rgba out;
    for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
            const int px = std::clamp(x0 + dx, 0, pic.width - 1);
            const int py = std::clamp(y0 + dy, 0, pic.height - 1);
            const engine::Color c = engine::UnpackColor(pic.Get(px, py));
            const float w = (dx ? fx : 1 - fx) * (dy ? fy : 1 - fy);
            out.r += c.r * c.a * w;
            out.g += c.g * c.a * w;
            out.b += c.b * c.a * w;
            out.a += c.a * w;
        }
    }
    return out;
}

// Draws `pic` over `dst` (straight colours, opaque) in the square of `size` pixels at (x, y).
void Place(std::vector<Rgba>& dst, int dstSize, const engine::PixelCanvas& pic, float x, float y, float w,
           float h) {
    const int x0 = std::max(0, static_cast<int>(x)),
              x1 = std::min(dstSize, static_cast<int>(std::ceil(x + w)));
    const int y0 = std::max(0, static_cast<int>(y)),
              y1 = std::min(dstSize, static_cast<int>(std::ceil(y + h)));
    for (int py = y0; py < y1; ++py) {
        for (int px = x0; px < x1; ++px) {
            const float u = (static_cast<float>(px) + 0.5f - x) / w;
            const float v = (static_cast<float>(py) + 0.5f - y) / h;
            if (u < 0 || u > 1 || v < 0 || v > 1) continue;
            const Rgba s = Sample(pic, u, v);
            Rgba& d = dst[static_cast<size_t>(py) * static_cast<size_t>(dstSize) + static_cast<size_t>(px)];
            d.r = s.r + d.r * (1 - s.a);
            d.g = s.g + d.g * (1 - s.a);
            d.b = s.b + d.b * (1 - s.a);
            d.a = s.a + d.a * (1 - s.a);
        }
    }
}

uint32_t Crc(const std::string& bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1u) ? 0xedb88320u ^ (c >> 1u) : c >> 1u;
            t[n] = c;
        }
        return t;
    }();
    uint32_t c = 0xffffffffu;
    for (unsigned char b : bytes)
        c = table[(c ^ b) & 0xffu] ^ (c >> 8u);
    return c ^ 0xffffffffu;
}

void Be32(std::string& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(static_cast<char>((v >> s) & 0xffu));
}

void Chunk(std::string& png, const char* type, const std::string& data) {
    Be32(png, static_cast<uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    png += body;
    Be32(png, Crc(body));
}

// An opaque RGB PNG of the square picture.
bool WritePng(const std::string& path, const std::vector<Rgba>& pixels, int size) {
    std::vector<uint8_t> raw;
    raw.reserve(static_cast<size_t>(size) * (static_cast<size_t>(size) * 3 + 1));
    auto channel = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    for (int y = 0; y < size; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < size; ++x) {
            const Rgba& p =
                pixels[static_cast<size_t>(y) * static_cast<size_t>(size) + static_cast<size_t>(x)];
            raw.push_back(channel(p.r));
            raw.push_back(channel(p.g));
            raw.push_back(channel(p.b));
        }
    }
    uint8_t* packed = nullptr;
    const int packedSize = icons_deflate(raw.data(), static_cast<int>(raw.size()), &packed);
    if (packedSize <= 0 || !packed) return false;
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    Be32(header, static_cast<uint32_t>(size));
    Be32(header, static_cast<uint32_t>(size));
    header +=
        std::string("\x08\x02\x00\x00\x00", 5);  // 8 bits a channel, RGB, deflate, no filter, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", std::string(reinterpret_cast<const char*>(packed), static_cast<size_t>(packedSize)));
    std::free(packed);
    Chunk(png, "IEND", "");
    std::ofstream file(path, std::ios::binary);
    file << png;
    return static_cast<bool>(file.flush());
}

// The icon: the backdrop filling the square, the face in its middle taking `share` of the side (a maskable
// icon keeps it inside the middle circle that every launcher's mask leaves).
std::vector<Rgba> Icon(int size, const engine::PixelCanvas& backdrop, const engine::PixelCanvas& face,
                       float share) {
    std::vector<Rgba> pixels(static_cast<size_t>(size) * static_cast<size_t>(size));
    const float s = static_cast<float>(size);
    Place(pixels, size, backdrop, 0, 0, s, s);
    const float side = s * share;
    Place(pixels, size, face, (s - side) / 2, (s - side) / 2, side, side);
    return pixels;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: snakeicons OUT_DIR ASSETS_DIR\n";
        return 2;
    }
    const std::string out = argv[1];
    std::ostringstream err;
    if (LoadContent(Options{}, argv[2], err) != 0) {
        std::cerr << err.str();
        return 2;
    }
    RegisterPictures();
    const SObj_Char* chars = SObj_Char::instance();
    if (chars->Count() < 1) {
        std::cerr << "snakeicons: the character config has no character\n";
        return 2;
    }
    const _StructChar first = chars->GetCharByIndex(0);
    RegisterCharacterPictures(first);
    const engine::Sprite* backdrop = engine::Sprites::Get("bg_1");
    const engine::Sprite* face = engine::Sprites::Get(first.head);
    if (!backdrop || !face) {
        std::cerr << "snakeicons: the game has no picture bg_1 or " << first.head << "\n";
        return 1;
    }
    const engine::PixelCanvas back = art::Rasterise(*backdrop);
    const engine::PixelCanvas head = art::Rasterise(*face);
    struct Wanted {
        const char* name;
        int size;
        float share;
    };
    for (const Wanted& w : {Wanted{"icon-32.png", 32, 0.8f}, Wanted{"icon-192.png", 192, 0.8f},
                            Wanted{"icon-512.png", 512, 0.8f}, Wanted{"icon-maskable-512.png", 512, 0.56f}}) {
        if (!WritePng(out + "/" + w.name, Icon(w.size, back, head, w.share), w.size)) {
            std::cerr << "snakeicons: cannot write " << out << "/" << w.name << "\n";
            return 1;
        }
    }
    return 0;
}
