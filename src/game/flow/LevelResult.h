#pragma once

// What a won level came to, as the flow announces it with the win: the stars taken, the coins collected in
// the run and whether fever was reached.
struct LevelResult {
    int stars = 0;
    int coins = 0;
    bool fever = false;
};
