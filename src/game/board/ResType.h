#pragma once

#include <optional>
#include <string_view>

// The kind of a board element; also chooses its picture.
enum class ResType : int {
    None = 0,
    Player = 1,
    Brick = 2,
    Food = 3,
    Door = 4,
    Edge = 5,
    Star = 6,
    Item = 7,
    Coin = 8
};

const char* ToString(ResType type);
std::optional<ResType> ResTypeFromName(std::string_view name);
