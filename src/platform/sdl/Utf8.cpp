/*
 * Reads UTF-8 one code point per call: the lead byte tells how many continuation bytes follow, and
 * each adds six bits. The caller keeps `i` below the size, since the lead byte is read unchecked.
 */
#include "platform/sdl/Utf8.h"

namespace engine {

uint32_t DecodeUtf8(std::string_view s, size_t& i) {
    constexpr uint32_t kReplacement = 0xfffd;
    const auto lead = static_cast<unsigned char>(s[i]);
    int extra = 0;
    uint32_t cp = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xe0) == 0xc0) {
        extra = 1;
        cp = lead & 0x1fu;
    } else if ((lead & 0xf0) == 0xe0) {
        extra = 2;
        cp = lead & 0x0fu;
    } else if ((lead & 0xf8) == 0xf0) {
        extra = 3;
        cp = lead & 0x07u;
    } else {
        ++i;
        return kReplacement;
    }
    // The lead byte counts too: with 3 bytes left, a lead wanting 3 more is cut off (3 <= 3).
    if (s.size() - i <= static_cast<size_t>(extra)) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xc0) != 0x80) {
            ++i;
            return kReplacement;
        }
        // E4 B8 AD gives 4, then 0x138, then 0x4E2D.
        cp = (cp << 6) | (b & 0x3fu);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

}  // namespace engine
