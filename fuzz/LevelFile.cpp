// A level file: refused with an error naming the file, or accepted as a level the board can build (every
// cell on the board, one brick a cell, numbers in range, sums far from overflowing) whose stored form reads
// back the same.

#include <climits>
#include <set>

#include "FuzzSupport.h"
#include "game/board/LevelInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto level = LevelInfo::Parse(InputText(data, size), kSource, error);
    if (!level) {
        Require(StartsWith(error, std::string("level ") + kSource + ": "),
                "a refused level names its file: " + error);
        return 0;
    }
    const LevelInfo& l = *level;
    Require(l.width >= 1 && l.width <= 200 && l.height >= 1 && l.height <= 200, "the board size is in range");
    Require(l.charLen >= 0 && l.charLen <= 1000, "the start length is in range");
    // The upper bounds are exclusive: on a board 7 wide, x runs from 0 to 6.
    auto onBoard = [&](AxisPos p) {
        return p.xPos >= 0 && p.yPos >= 0 && p.xPos < l.width && p.yPos < l.height;
    };
    // These five cells are only held to the board; two of them may share a cell as far as this
    // check goes.
    for (AxisPos p : {l.charPos, l.doorPos, l.star01, l.star02, l.star03})
        Require(onBoard(p), "a fixed cell lies on the board");
    Require(l.bricks.size() <= l.cells() && l.others.size() <= l.cells(), "no list is longer than the board");
    std::set<std::string> brickCells;
    // Summed in 64 bits so that the check itself cannot wrap. At the limits above, 200 * 200 =
    // 40000 bricks of 9999 make 399960000, well below INT_MAX.
    int64_t life = 0;
    for (const auto& b : l.bricks) {
        Require(onBoard(b.pos), "a brick lies on the board");
        // The set holds the key of each brick's position, so a second brick on a cell makes
        // insert().second false. The other elements get no such check.
        Require(brickCells.insert(b.pos.GetKey()).second, "one brick a cell");
        Require(b.parm >= 1 && b.parm <= 9999, "a brick's number is in range");
        life += b.parm;
    }
    for (const auto& o : l.others) {
        Require(onBoard(o.pos), "an element lies on the board");
        // The range of parm depends on the element's type; for types other than Food and Item it
        // is not checked here.
        if (o.resType == ResType::Food) Require(o.parm >= 1 && o.parm <= 9999, "a food's number is in range");
        if (o.resType == ResType::Item)
            Require(o.parm >= 100001 && o.parm <= 100013, "an item's code is known");
    }
    Require(life <= INT_MAX && l.GetBrickLife() == life, "the brick life is summed without overflow");
    Require(l.coinInBrick() >= 1 && l.coinForFever() >= 0, "the coin values are sane");

    const std::string stored = l.ToJsonText();
    auto again = LevelInfo::Parse(stored, kSource, error);
    Require(again.has_value(), "the stored form of an accepted level is accepted: " + error);
    // The comparison is LevelInfo's own operator==, so a field which that operator skips could
    // change in the stored form without being noticed here.
    Require(*again == l, "the stored form reads back as the same level");
    return 0;
}
