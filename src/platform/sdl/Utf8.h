#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The code point starting at byte `i` of UTF-8 text, moving `i` past it. A malformed or cut-off sequence
// reads as U+FFFD and moves one byte on, so any text can be walked without reading past its end.
uint32_t DecodeUtf8(std::string_view s, size_t& i);

}  // namespace engine
