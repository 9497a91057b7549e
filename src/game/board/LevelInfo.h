#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/board/AxisPos.h"
#include "game/board/ElementInfo.h"

// A level as the content gives it: board size, the snake's start, the door, three stars, and the placed
// bricks and other pieces (food and items), each list in drawing order. Read-only at run time.
struct LevelInfo {
    int width = 10;
    int height = 10;
    AxisPos charPos{0, 0};
    int charLen = 1;
    AxisPos doorPos{0, 1};
    AxisPos star01{1, 1};
    AxisPos star02{1, 2};
    AxisPos star03{1, 3};
    std::vector<ElementInfo> bricks;
    std::vector<ElementInfo> others;

    // The number of cells of the board.
    size_t cells() const { return static_cast<size_t>(width) * static_cast<size_t>(height); }
    // Sum of the bricks' numbers.
    int GetBrickLife() const;
    // Value of each coin the board hands out at the start: bricks / 10 + life / 100, at least 1.
    int coinInBrick() const;
    // Coin budget of fever mode: bricks / 10 + cells / 10 + life / 10.
    int coinForFever() const;
    static ElementInfo CreateTarget(ResType tp, int parm, int x, int y);

    // Loads the level asset at `assetPath` ("Levels/heart"). Nothing (with one error line naming the file and
    // the field) when the asset is missing, is not JSON or has a missing or mistyped field.
    // With `error`, the line goes to the caller instead of the log.
    static std::shared_ptr<const LevelInfo> Load(std::string_view assetPath, std::string* error = nullptr);
    // Parses level text; `source` names the file in errors.
    static std::optional<LevelInfo> Parse(const std::string& text, const std::string& source,
                                          std::string& error);
    // The stored form, as Parse reads it.
    std::string ToJsonText() const;
    bool operator==(const LevelInfo&) const = default;
};
