#pragma once

#include <cstdint>
#include <string>

#include "platform/Sprite.h"

namespace testing_support {

// One pixel of a screenshot, as the tests compare colours.
struct Rgb {
    int r, g, b;
};

inline Rgb At(const engine::PixelCanvas& shot, int x, int y) {
    const uint32_t p = shot.Get(x, y);
    return {static_cast<int>((p >> 16u) & 0xffu), static_cast<int>((p >> 8u) & 0xffu),
            static_cast<int>(p & 0xffu)};
}

// "(r, g, b)", for failure messages.
inline std::string Describe(Rgb c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

}  // namespace testing_support
