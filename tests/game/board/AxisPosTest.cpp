/*
 * Checks the arithmetic of board cells: their text keys, steps in a direction, the cells around
 * one, and the change to world units. A cell is 128 units wide, north raises y and east raises x.
 * Everything here works on plain values, so no game world is set up.
 */
#include <gtest/gtest.h>

#include "game/board/AxisManager.h"
#include "game/board/AxisPos.h"

TEST(AxisPosTest, KeysAreDecimalPairsAndParseBack) {
    struct Case {
        AxisPos pos;
        const char* key;
    };
    // A minus sign may stand in either half, even right after the dot, as in "12.-30".
    const Case cases[] = {{{3, 7}, "3.7"}, {{-1, 4}, "-1.4"}, {{0, 0}, "0.0"}, {{12, -30}, "12.-30"}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.pos.GetKey(), c.key);
        EXPECT_EQ(AxisPos::GetKey(c.pos.xPos, c.pos.yPos), c.key);
        EXPECT_EQ(AxisPos(c.key), c.pos);
        EXPECT_EQ(AxisPos(c.pos.GetKey()).GetKey(), c.key);
    }
    AxisPos out;
    // Both halves must be present and numeric; TryParse reports a failure by its return value.
    EXPECT_FALSE(AxisPos::TryParse("3", out));
    EXPECT_FALSE(AxisPos::TryParse("a.b", out));
}

TEST(AxisPosTest, SteppingForwardAndBack) {
    const AxisPos start{2, 2};
    EXPECT_EQ(start.GetNextPos(AxisDir::NORTH), (AxisPos{2, 3}));
    EXPECT_EQ(start.GetBackPos(AxisDir::NORTH), (AxisPos{2, 1}));
    EXPECT_EQ(start.GetNextPos(AxisDir::NONE), start);
    EXPECT_EQ(start.GetBackPos(AxisDir::NONE), start);
    EXPECT_EQ(start.GetNextPos(static_cast<AxisDir>(7)), start) << "values outside -2..2 act as NONE";
    // NONE is included: stepping leaves the cell alone, yet IsOpposite still holds for NONE and
    // its opposite. Code that uses it to detect a reversal must allow for that.
    for (AxisDir d : {AxisDir::NORTH, AxisDir::SOUTH, AxisDir::WEST, AxisDir::EAST, AxisDir::NONE}) {
        AxisPos p = start;
        p.SetToNext(d);
        p.SetToBack(d);
        EXPECT_EQ(p, start) << ToString(d);
        EXPECT_TRUE(IsOpposite(d, Opposite(d)));
    }
    EXPECT_EQ(start.GetNextPos(AxisDir::EAST) - start, (AxisPos{1, 0}));
}

TEST(AxisPosTest, TheTwelveCellAreaInItsOrder) {
    auto around = AxisPos{5, 5}.GetAroundPlusPos();
    // The order is part of the contract: first the ring of eight, row by row from the top and left
    // to right, then the cells two steps north, west, east and south.
    const AxisPos expected[] = {{4, 6}, {5, 6}, {6, 6}, {4, 5}, {6, 5}, {4, 4},
                                {5, 4}, {6, 4}, {5, 7}, {3, 5}, {7, 5}, {5, 3}};
    for (size_t i = 0; i < 12; ++i)
        EXPECT_EQ(around[i], expected[i]) << i;
}

TEST(AxisPosTest, PositionsRotationsAndBackOffsets) {
    // 3 * 128 = 384 and 7 * 128 = 896.
    EXPECT_EQ((AxisPos{3, 7}).GetPos(), (engine::Vec3{384, 896, 0}));
    EXPECT_EQ(AxisPos::GetPos("-1.4"), (engine::Vec3{-128, 512, 0}));
    EXPECT_EQ(AxisPos::GetRotate(AxisDir::NORTH), 0.0f);
    // Angles grow counter-clockwise from north.
    EXPECT_EQ(AxisPos::GetRotate(AxisDir::WEST), 90.0f);
    EXPECT_EQ(AxisPos::GetRotate(AxisDir::SOUTH), 180.0f);
    EXPECT_EQ(AxisPos::GetRotate(AxisDir::EAST), 270.0f);
    // The offset of one cell against the direction: facing east, the back lies 128 units to the
    // west.
    EXPECT_EQ(AxisPos::GetBackDis(AxisDir::EAST), (engine::Vec3{-128, 0, 0}));
    EXPECT_EQ(AxisPos::GetBackDis(static_cast<AxisDir>(5)), (engine::Vec3{}));
    EXPECT_EQ(AxisManager::GetBackPos({0, 0, 0}, AxisDir::WEST), (engine::Vec3{128, 0, 0}));
    EXPECT_EQ(AxisManager::GetUnitSize(9, 12), (engine::Vec2{1152, 1536}));
}
