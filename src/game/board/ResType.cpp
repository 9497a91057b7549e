/*
 * Converts element kinds to names and back through one table indexed by enum value, so its order
 * must follow ResType: "Door" sits at 4. Matching is case-sensitive.
 */
#include "game/board/ResType.h"

#include <array>

namespace {
constexpr std::array<const char*, 9> kNames = {"None", "Player", "Brick", "Food", "Door",
                                               "Edge", "Star",   "Item",  "Coin"};
}

const char* ToString(ResType type) {
    auto i = static_cast<size_t>(type);
    return i < kNames.size() ? kNames[i] : "None";
}

std::optional<ResType> ResTypeFromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<ResType>(i);
    return std::nullopt;
}
