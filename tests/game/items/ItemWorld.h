#pragma once

#include <string>
#include <vector>

#include "game/board/AxisPos.h"
#include "game/items/Item.h"
#include "support/GameWorld.h"

class Coin;
class ItemCreater;

namespace testing_support {

// An item placed by the level at a cell.
struct PlacedItem {
    Item::Type type;
    int x;
    int y;
};

// The real game scene with helpers for power-ups: tuning numbers changed in place, levels with items, the
// texts the effects show, and a snake that keeps moving.
class ItemWorld : public GameWorld {
  protected:
    // Tuning numbers are read at every use, so a change takes effect at once.
    static void SetInt(const std::string& name, int value);
    static void SetFloat(const std::string& name, float value);

    // Plays a level drawn as rows (see LevelFromRows) with `items` added to its placed pieces.
    void PlayRows(const std::vector<std::string>& rows, int charLen,
                  const std::vector<PlacedItem>& items = {}, int levelId = 1);

    ItemCreater& creater();
    // The scene's item object of type `t`.
    Item& ItemOf(Item::Type t);
    // Texts shown now by the copies of the effect pool `pool` ("Text_emerge", "CoinCollect").
    std::vector<std::string> Shown(const std::string& pool);
    // Crosshairs of the pool "CrossHair" in the air now.
    int CrossHairsFlying();
    // Visible coins on the board, with the cell keys to leave out.
    std::vector<Coin*> CoinsOnBoard(const std::vector<std::string>& except = {});
    // Steps `frames` frames while steering the snake round the board's edge (it must start on the bottom
    // row), so that it never stops; the border must be free.
    void Cruise(int frames);
    // Number of lines written at error level since the start of the test.
    static int AllErrors();
};

}  // namespace testing_support
