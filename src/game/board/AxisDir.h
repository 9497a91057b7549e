#pragma once

// A heading on the board. The values make the opposite of a direction its negation.
enum class AxisDir : int { NONE = 0, NORTH = 1, WEST = 2, EAST = -2, SOUTH = -1 };

inline AxisDir Opposite(AxisDir d) {
    return static_cast<AxisDir>(-static_cast<int>(d));
}
// True when `a` and `b` point in opposite directions (their values add up to 0); NONE is its own opposite.
inline bool IsOpposite(AxisDir a, AxisDir b) {
    return static_cast<int>(a) + static_cast<int>(b) == 0;
}
const char* ToString(AxisDir d);
