#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/board/AxisDir.h"
#include "game/board/AxisManager.h"
#include "platform/Math.h"

namespace engine {
class GameObject;
}

// A board cell. x grows to the east, y to the north; coordinates outside the board are legal values.
// Its text key ("3.7", "-1.4") names the cell in every board dictionary.
struct AxisPos {
    int32_t xPos = 0;
    int32_t yPos = 0;

    constexpr AxisPos() = default;
    constexpr AxisPos(int32_t x, int32_t y) : xPos(x), yPos(y) {}
    // Parses a text key: the pieces before the first and second "." as decimal integers. Text that is no key
    // leaves the missing or unreadable coordinates at 0; use TryParse to tell.
    explicit AxisPos(std::string_view key);
    static bool TryParse(std::string_view key, AxisPos& out);

    std::string GetKey() const { return GetKey(xPos, yPos); }
    static std::string GetKey(int x, int y);

    bool IsPos(int x, int y) const { return xPos == x && yPos == y; }
    bool IsPos(AxisPos p) const { return IsPos(p.xPos, p.yPos); }
    void SetPos(int x, int y) { xPos = x, yPos = y; }
    void AddPos(int x, int y) { xPos += x, yPos += y; }
    constexpr bool operator==(const AxisPos&) const = default;
    friend AxisPos operator-(AxisPos l, AxisPos r) { return {l.xPos - r.xPos, l.yPos - r.yPos}; }

    AxisPos Left() const { return {xPos - 1, yPos}; }
    AxisPos Right() const { return {xPos + 1, yPos}; }
    AxisPos Up() const { return {xPos, yPos + 1}; }
    AxisPos Down() const { return {xPos, yPos - 1}; }
    AxisPos LeftUp() const { return {xPos - 1, yPos + 1}; }
    AxisPos RightUp() const { return {xPos + 1, yPos + 1}; }
    AxisPos LeftDown() const { return {xPos - 1, yPos - 1}; }
    AxisPos RightDown() const { return {xPos + 1, yPos - 1}; }

    // Inline, with GetPos and GetRotate: the snake's body steps and turns every segment at each cell.
    void SetToNext(AxisDir dir);
    AxisPos GetNextPos(AxisDir dir) const;
    void SetToBack(AxisDir dir);
    AxisPos GetBackPos(AxisDir dir) const;

    // The 8 surrounding cells, row by row from the top, left to right.
    std::array<AxisPos, 8> GetAroundPos() const;
    // Those 8, then the cells two steps away north, west, east and south.
    std::array<AxisPos, 12> GetAroundPlusPos() const;

    // Board-local position of the cell: coordinates times 128, depth 0.
    engine::Vec3 GetPos() const { return GetPos(xPos, yPos); }
    static engine::Vec3 GetPos(int x, int y) { return AxisManager::GetUnitPos(x, y); }
    static engine::Vec3 GetPos(std::string_view key);
    void Adjust(engine::GameObject& target) const;
    // Rotation in degrees of a sprite drawn facing north so that it faces `dir`.
    static float GetRotate(AxisDir dir) {
        switch (dir) {
            case AxisDir::WEST:
                return 90.0f;
            case AxisDir::EAST:
                return 270.0f;
            case AxisDir::SOUTH:
                return 180.0f;
            default:
                return 0.0f;
        }
    }
    // The offset of one cell against `dir`.
    static engine::Vec3 GetBackDis(AxisDir dir);
    std::string GetLog() const;
};

// The steps by the direction's value, EAST (-2) to WEST (2): a look-up, as every segment of the body takes
// its step every frame.
inline constexpr AxisPos kAxisSteps[] = {{1, 0}, {0, -1}, {0, 0}, {0, 1}, {-1, 0}};

// One step in `dir`, (0, 0) for NONE and any value outside -2..2.
constexpr AxisPos StepOf(AxisDir dir) {
    const auto i = static_cast<unsigned>(static_cast<int>(dir) + 2);
    return i < 5 ? kAxisSteps[i] : AxisPos{0, 0};
}

inline void AxisPos::SetToNext(AxisDir dir) {
    const AxisPos s = StepOf(dir);
    AddPos(s.xPos, s.yPos);
}

inline AxisPos AxisPos::GetNextPos(AxisDir dir) const {
    AxisPos p = *this;
    p.SetToNext(dir);
    return p;
}
