#pragma once

#include <vector>

#include "framework/Singleton.h"

// Fever mode: clearing every brick of a level showers the board with coins, once per level and profile.
class FeverManager : public Singleton<FeverManager> {
  public:
    // The last brick left the board: fever starts if this level's fever has not been given yet.
    static void EnterFever();
    // Decides and starts: as many piles as drawn between "minFeverSection" and "maxFeverSection", at most one
    // per free cell.
    void CheckFever();
    // Starts fever with `section` piles of the level's fever coins.
    void ToFever(int section);
    // One coin worth `c` on a random free cell.
    void AddCoin(int c);
    // Coins placed by the fever of the board being played (0 before fever and on a new board).
    int feverCoins() const;

  private:
    int mPlacedCoins = 0;
};

// The level's fever coins split into `section` piles, last pile first: equal piles, the remainder on the last
// one; one coin each when there are fewer coins than piles.
std::vector<int> FeverPiles(int total, int section);
