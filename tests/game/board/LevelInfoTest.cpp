/*
 * Reads levels from JSON text and from asset files and checks that a good one comes back
 * unchanged, broken ones are refused with a message, and coin values follow from the bricks. One
 * complete level text serves as the base, and many of the broken cases replace a single piece of
 * it so that a known field fails. Parse reports through its error argument, whereas Load returns
 * null and logs.
 */
#include <gtest/gtest.h>

#include "game/board/LevelInfo.h"
#include "platform/Assets.h"
#include "support/TestWorld.h"

namespace {
// Lays the bricks row by row from (0, 0): with a width of 9, i = 10 goes to (1, 1). The count must
// stay within w * h to keep the cells on the board.
LevelInfo WithBricks(int count, int each, int w = 9, int h = 12) {
    LevelInfo level;
    level.width = w;
    level.height = h;
    for (int i = 0; i < count; ++i)
        level.bricks.push_back(LevelInfo::CreateTarget(ResType::Brick, each, i % w, i / w));
    return level;
}

// The broken cases search for exact pieces of this text, such as "charLen":3, so its spacing and
// the brick's place before the other elements matter to them.
const char* kGood = R"({"width":9,"height":12,"charPos":{"xPos":4,"yPos":0},"charLen":3,
  "doorPos":{"xPos":4,"yPos":11},"star01":{"xPos":1,"yPos":5},"star02":{"xPos":7,"yPos":5},
  "star03":{"xPos":4,"yPos":8},
  "bricks":[{"pos":{"xPos":3,"yPos":4},"resType":"Brick","parm":5}],
  "others":[{"pos":{"xPos":2,"yPos":2},"resType":"Food","parm":1},
            {"pos":{"xPos":6,"yPos":2},"resType":"Item","parm":100007}]})";
}  // namespace

TEST(LevelInfoTest, CoinValuesDerivedFromTheBricks) {
    // 25 equal bricks cannot add up to 340, so the numbers are set afterwards.
    LevelInfo big = WithBricks(25, 0);
    for (int i = 0; i < 25; ++i)
        big.bricks[static_cast<size_t>(i)].parm = i < 15 ? 14 : 13;  // 15*14 + 10*13 = 340
    ASSERT_EQ(big.GetBrickLife(), 340);
    EXPECT_EQ(big.coinInBrick(), 5);
    EXPECT_EQ(big.coinForFever(), 46);
    EXPECT_EQ(WithBricks(3, 5).coinInBrick(), 1) << "0 + 0 is raised to 1";
    EXPECT_EQ(WithBricks(0, 0).GetBrickLife(), 0);
    EXPECT_EQ(WithBricks(0, 0).coinInBrick(), 1);
}

TEST(LevelInfoTest, TheStoredFormReadsBackTheSame) {
    std::string error;
    auto level = LevelInfo::Parse(kGood, "good.json", error);
    ASSERT_TRUE(level) << error;
    EXPECT_EQ(level->charPos, (AxisPos{4, 0}));
    EXPECT_EQ(level->charLen, 3);
    ASSERT_EQ(level->others.size(), 2u);
    EXPECT_EQ(level->others[1].resType, ResType::Item);
    EXPECT_EQ(level->others[1].parm, 100007);
    auto again = LevelInfo::Parse(level->ToJsonText(), "again", error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->bricks, level->bricks);
    EXPECT_EQ(again->others, level->others);
    EXPECT_EQ(again->doorPos, level->doorPos);
}

TEST(LevelInfoTest, BrokenLevelsNameTheFileAndTheField) {
    struct Case {
        std::string text;
        const char* mentions;
    };
    std::string good = kGood;
    // Replaces the first place where from occurs, which for "parm":5 is the brick. A piece that is
    // not in kGood makes find return npos and replace throw std::out_of_range, so a case that no
    // longer fits the text cannot pass unnoticed.
    auto without = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // The limits are inclusive, so charLen 1001 and parm 0 sit just past an end. The range of parm
    // depends on the kind: 1 to 9999 for a brick or food, 100001 to 100013 for an item. The small
    // board has 1 * 2 cells and so refuses three others. Renaming the old array to "unused" keeps
    // the text valid JSON, so that the type of "others" is what fails.
    const Case cases[] = {
        {"not json at all", "not JSON"},
        {"[1,2]", "not a JSON object"},
        {without("\"width\":9,", ""), "\"width\" is missing"},
        {without("\"width\":9", "\"width\":\"9\""), "\"width\" must be an integer"},
        {without("\"charLen\":3", "\"charLen\":3.5"), "\"charLen\" must be an integer"},
        {without("{\"xPos\":4,\"yPos\":11}", "{\"xPos\":4}"), "\"doorPos.yPos\" is missing"},
        {without("\"resType\":\"Brick\"", "\"resType\":\"Bricks\""),
         "\"bricks[0].resType\" names no element kind"},
        {without("\"parm\":5", "\"parm\":null"), "\"bricks[0].parm\" must be an integer"},
        {without("\"others\":[", "\"others\":7,\"unused\":["), "\"others\" must be an array"},
        {without("\"star02\":{\"xPos\":7,\"yPos\":5}", "\"star02\":{\"xPos\":9,\"yPos\":5}"),
         "\"star02\" lies outside"},
        {without("\"width\":9", "\"width\":0"), "\"width\" must lie from 1"},
        {without("\"charLen\":3", "\"charLen\":1001"), "\"charLen\" must lie from 0 to 1000"},
        {without("\"charLen\":3", "\"charLen\":2147483647"), "\"charLen\" must lie from 0 to 1000"},
        {without("\"parm\":5", "\"parm\":0"), "\"bricks[0].parm\" must lie from 1 to 9999"},
        {without("\"parm\":5", "\"parm\":-5"), "\"bricks[0].parm\" must lie from 1 to 9999"},
        {without("\"parm\":5", "\"parm\":2147483647"), "\"bricks[0].parm\" must lie from 1 to 9999"},
        {without("\"Food\",\"parm\":1", "\"Food\",\"parm\":10000"),
         "\"others[0].parm\" must lie from 1 to 9999"},
        {without("\"parm\":100007", "\"parm\":5"), "\"others[1].parm\" must lie from 100001 to 100013"},
        {R"({"width":1,"height":2,"charPos":{"xPos":0,"yPos":0},"charLen":0,"doorPos":{"xPos":0,"yPos":1},
            "star01":{"xPos":0,"yPos":1},"star02":{"xPos":0,"yPos":1},"star03":{"xPos":0,"yPos":1},"bricks":[],
            "others":[{"pos":{"xPos":0,"yPos":0},"resType":"Food","parm":1},
                      {"pos":{"xPos":0,"yPos":0},"resType":"Food","parm":1},
                      {"pos":{"xPos":0,"yPos":0},"resType":"Food","parm":1}]})",
         "\"others\" must hold from 0 to 2 entries"},
        {without("\"parm\":5}]",
                 "\"parm\":5},{\"pos\":{\"xPos\":3,\"yPos\":4},\"resType\":\"Brick\",\"parm\":2}]"),
         "\"bricks[1].pos\" holds a second brick on the cell of bricks[0]"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(LevelInfo::Parse(c.text, "Levels/broken.json", error)) << c.text;
        EXPECT_NE(error.find("Levels/broken.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
}

class LevelLoadTest : public testing_support::TestWorld {};

TEST_F(LevelLoadTest, AMissingOrBrokenAssetYieldsNoLevelAndOneError) {
    testing_support::TempDir dir;
    dir.Write("Levels/ok.json", kGood);
    dir.Write("Levels/bad.json", "{\"width\":");
    // With the root moved to the temporary directory, "Levels/ok" means Levels/ok.json in there.
    engine::Assets::SetRoot(dir.path());
    EXPECT_NE(LevelInfo::Load("Levels/ok"), nullptr);
    EXPECT_EQ(LevelInfo::Load("Levels/bad"), nullptr);
    // The count of one shows that the failure is logged a single time and names the file.
    EXPECT_EQ(Errors("bad.json"), 1);
    EXPECT_EQ(LevelInfo::Load("Levels/none"), nullptr);
    EXPECT_EQ(Errors("Levels/none"), 1);
    EXPECT_EQ(LevelInfo::Load("../Levels/ok"), nullptr);
    EXPECT_TRUE(std::filesystem::exists(dir / "Levels/bad.json")) << "a broken level file is left as it was";
}
