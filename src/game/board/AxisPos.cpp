/*
 * Turns board cells into text keys and back, steps them against a heading, and lists their
 * neighbours. A key built by GetKey parses back to the same cell, negative coordinates included.
 * Cell steps go through StepOf, while GetBackDis spells out the same directions in board units, so
 * the two must agree on where each heading points.
 */
#include "game/board/AxisPos.h"

#include <charconv>

#include "game/board/AxisManager.h"
#include "platform/GameObject.h"

const char* ToString(AxisDir d) {
    switch (d) {
        case AxisDir::NONE:
            return "NONE";
        case AxisDir::NORTH:
            return "NORTH";
        case AxisDir::WEST:
            return "WEST";
        case AxisDir::EAST:
            return "EAST";
        case AxisDir::SOUTH:
            return "SOUTH";
    }
    return "NONE";
}

namespace {
// The whole piece must be one number: "3x" fails because parsing stops before the x, and so do a
// leading "+" or space and a value beyond 32 bits.
bool ParseInt(std::string_view s, int32_t& out) {
    if (s.empty()) return false;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

bool AxisPos::TryParse(std::string_view key, AxisPos& out) {
    size_t dot = key.find('.');
    if (dot == std::string_view::npos) return false;
    std::string_view rest = key.substr(dot + 1);
    size_t dot2 = rest.find('.');
    AxisPos p;
    if (!ParseInt(key.substr(0, dot), p.xPos)) return false;
    // Without a second dot, `dot2` is npos and the rest is taken whole; "3.7.9" reads as (3, 7).
    if (!ParseInt(rest.substr(0, dot2), p.yPos)) return false;
    // Written only once both pieces have parsed, so "3.x" leaves `out` untouched and the
    // constructor yields (0, 0), not (3, 0).
    out = p;
    return true;
}

AxisPos::AxisPos(std::string_view key) {
    TryParse(key, *this);
}

std::string AxisPos::GetKey(int x, int y) {
    // Short enough for the small-string buffer: building a key does not allocate. A 32-bit integer takes at
    // most 11 characters.
    char buf[24];
    char* p = std::to_chars(buf, buf + 11, x).ptr;
    *p++ = '.';
    // At most 11 characters and the dot come before this, which leaves at least 12 for y.
    p = std::to_chars(p, buf + sizeof buf, y).ptr;
    return std::string(buf, p);
}

// NORTH steps by (0, 1), so (3, 7) goes back to (3, 6).
void AxisPos::SetToBack(AxisDir dir) {
    AxisPos s = StepOf(dir);
    AddPos(-s.xPos, -s.yPos);
}

AxisPos AxisPos::GetBackPos(AxisDir dir) const {
    AxisPos p = *this;
    p.SetToBack(dir);
    return p;
}

std::array<AxisPos, 8> AxisPos::GetAroundPos() const {
    return {LeftUp(), Up(), RightUp(), Left(), Right(), LeftDown(), Down(), RightDown()};
}

std::array<AxisPos, 12> AxisPos::GetAroundPlusPos() const {
    // Indices 1, 3, 4 and 6 are Up, Left, Right and Down; one more step the same way gives the
    // cells two away.
    auto a = GetAroundPos();
    return {a[0], a[1], a[2],      a[3],        a[4],         a[5],
            a[6], a[7], a[1].Up(), a[3].Left(), a[4].Right(), a[6].Down()};
}

engine::Vec3 AxisPos::GetPos(std::string_view key) {
    AxisPos p(key);
    return p.GetPos();
}

void AxisPos::Adjust(engine::GameObject& target) const {
    target.localPosition(GetPos());
}

engine::Vec3 AxisPos::GetBackDis(AxisDir dir) {
    const float u = static_cast<float>(AxisManager::Unit);
    switch (dir) {
        case AxisDir::NORTH:
            return {0, -u, 0};
        case AxisDir::SOUTH:
            return {0, u, 0};
        case AxisDir::WEST:
            return {u, 0, 0};
        case AxisDir::EAST:
            return {-u, 0, 0};
        default:
            return {0, 0, 0};
    }
}

std::string AxisPos::GetLog() const {
    return "Axis x: " + std::to_string(xPos) + " Axis y: " + std::to_string(yPos) + " \t" +
           GetPos().ToString();
}
