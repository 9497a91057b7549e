/*
 * Checks how named integer, float and string parameters are read from a JSON registry, merged into
 * one lookup per kind, and checked when parsed. A test writes its own registry text, points the
 * asset path at it and asks the static getters, which load the registry on first use if nothing
 * has loaded it yet. Outcomes are read from the returned values and from counts of logged
 * messages, so the tests need to start with no registry loaded and no such messages counted. The
 * last test reads the shipped assets instead.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/GlobalParms.h"
#include "platform/Assets.h"
#include "support/TestWorld.h"

class GlobalParmsTest : public testing_support::TestWorld {
  protected:
    // Only writes the file and redirects the path; nothing is loaded here. It has to come before
    // the first lookup of a test, because neither a loaded registry nor a failed load is replaced
    // by a later call.
    void Use(const std::string& text) {
        dir.Write("parms.json", text);
        engine::Assets::Override(GlobalParms::PATH, dir / "parms.json");
    }
    testing_support::TempDir dir;
};

// The name charMaxFrame stands in three integer rows (12, 99, 20) and the very first one counts. A
// name found only in a later table, such as charMinFrame, is still reached.
TEST_F(GlobalParmsTest, TheFirstTableAndTheFirstRowWin) {
    Use(R"({"intParmAssets":[
        {"name":"a","listParms":[{"name":"charMaxFrame","value":12},{"name":"charMaxFrame","value":99}]},
        {"name":"b","listParms":[{"name":"charMaxFrame","value":20},{"name":"charMinFrame","value":6}]}],
      "floatParmAssets":[{"name":"f","listParms":[{"name":"deadWaitTime","value":0.8},{"name":"charMaxFrame","value":1.5}]}],
      "stringParmAssets":[{"name":"s","listParms":[{"name":"ratio","value":"2.5"},{"name":"word","value":"abc"}]}]})");
    EXPECT_EQ(GlobalParms::GetInt("charMaxFrame"), 12);
    EXPECT_EQ(GlobalParms::GetInt("charMinFrame"), 6);
    // One message for each integer row that lost: 99 in the same table and 20 in the next. The
    // float row of the same name is no duplicate.
    EXPECT_EQ(Infos("has key charMaxFrame"), 2);
    EXPECT_FLOAT_EQ(GlobalParms::GetFloat("charMaxFrame"), 1.5f) << "floats are a name space of their own";
    // Doubles are parsed from the string table, not taken from the floats.
    EXPECT_DOUBLE_EQ(GlobalParms::GetDouble("ratio"), 2.5);
    // Text that is no number gives 0.0, the same answer as an unknown name, so a caller can't tell
    // the two apart.
    EXPECT_DOUBLE_EQ(GlobalParms::GetDouble("word"), 0.0);
}

TEST_F(GlobalParmsTest, MissesLogTheNameAndGiveNeutralValues) {
    Use(R"({"floatParmAssets":[{"name":"f","listParms":[{"name":"fadeTime","value":3.0}]}]})");
    // The name exists, but only as a float; a lookup never crosses over to another kind.
    EXPECT_EQ(GlobalParms::GetInt("fadeTime"), -1);
    EXPECT_EQ(Errors("Don't find int with fadeTime"), 1);
    EXPECT_EQ(GlobalParms::GetFloat("nope"), -1.0f);
    EXPECT_EQ(Errors("Don't find float with nope"), 1);
    EXPECT_EQ(GlobalParms::GetString("nope"), "");
    EXPECT_EQ(Errors("Don't find str with nope"), 1);
    EXPECT_DOUBLE_EQ(GlobalParms::GetDouble("nope"), 0.0);
}

TEST_F(GlobalParmsTest, WithoutARegistryEveryLookupSaysSoAndTheDiskIsReadOnce) {
    // The path leads to a file that was never written, so the first lookup tries to load and
    // fails.
    engine::Assets::Override(GlobalParms::PATH, dir / "missing.json");
    EXPECT_EQ(GlobalParms::GetInt("framePerSecond"), -1);
    // One lookup leaves two different errors: the missing registry here, and the failed load that
    // names the file below.
    EXPECT_EQ(Errors("Don't find instance"), 1);
    EXPECT_EQ(Errors("missing.json"), 1);
    // A file that appears later is not read by lookups; the failed load is not reported again.
    Use(R"({"intParmAssets":[{"name":"a","listParms":[{"name":"framePerSecond","value":60}]}]})");
    // A second attempt to load would find the new file and answer 60; -1 shows that the failure is
    // remembered.
    EXPECT_EQ(GlobalParms::GetInt("framePerSecond"), -1);
    EXPECT_EQ(GlobalParms::GetFloat("deadWaitTime"), -1.0f);
    // Three lookups so far, each logging the missing registry once, while the load error stays at
    // one.
    EXPECT_EQ(Errors("Don't find instance"), 3);
    EXPECT_EQ(Errors("missing.json"), 1);
}

TEST_F(GlobalParmsTest, ALoadedRegistryAnswersFromMemory) {
    Use(R"({"intParmAssets":[{"name":"a","listParms":[{"name":"framePerSecond","value":60}]}]})");
    std::string error;
    ASSERT_TRUE(GlobalParms::Load(error)) << error;
    // The file is spoilt after the load. A lookup that went back to the disk would lose the 60 and
    // log an error.
    Use("broken now");
    EXPECT_EQ(GlobalParms::GetInt("framePerSecond"), 60);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, ""), 0);
}

TEST_F(GlobalParmsTest, CountsThatSizeAPoolOrALoopMustLieInTheirRange) {
    struct Case {
        const char* name;
        int value;
        bool accepted;
    };
    // The pairs sit on both sides of a limit: 100 passes and 101 fails for the food and fever
    // counts, 20 and 21 for ItemCount. Two thousand million still fits a 32-bit int, so its
    // refusal comes from the range check and not from reading the number.
    const Case cases[] = {
        {"randomFoodMaxCount", 100, true},
        {"randomFoodMaxCount", 101, false},
        {"randomFoodMaxCount", 2000000000, false},
        {"randomFoodMaxCount", -1, false},
        {"randomFoodCount", 0, true},
        {"randomFoodCount", 101, false},
        {"ItemCount", 20, true},
        {"ItemCount", 21, false},
        {"minFeverSection", 101, false},
        {"maxFeverSection", 100, true},
        {"maxFeverSection", 101, false},
        {"extraItemCount", 2000000000, true},  // a threshold, not a count of things
    };
    for (const Case& c : cases) {
        // The row under test comes second, after a valid one, so the error has to give index 1 and
        // not just the first row. For ItemCount and 21 the second row reads
        // {"name":"ItemCount","value":21}.
        const std::string text =
            std::string(R"({"intParmAssets":[{"name":"a","listParms":[{"name":"ok","value":1},)") +
            R"({"name":")" + c.name + R"(","value":)" + std::to_string(c.value) + "}]}]}";
        std::string error;
        // Parse works on the text alone; the path is handed in so that the message can name the
        // file.
        auto parsed = GlobalParms::Parse(text, "GlobalParms/GlobalParms.json", error);
        EXPECT_EQ(parsed != nullptr, c.accepted) << c.name << " " << c.value << ": " << error;
        if (c.accepted) continue;
        EXPECT_NE(error.find("GlobalParms/GlobalParms.json"), std::string::npos) << error;
        EXPECT_NE(
            error.find("\"intParmAssets[0].listParms[1].value\" (" + std::string(c.name) + ") must lie from"),
            std::string::npos)
            << error;
    }
}

TEST_F(GlobalParmsTest, AddingAndRemovingTablesWaitsForInit) {
    Use(R"({"intParmAssets":[{"name":"a","listParms":[{"name":"ItemCount","value":1}]}, null, {"name":"no table"}]})");
    // Nothing has loaded the registry yet, so this call does. The pointer is used to the end of
    // the test, across Init and RefreshRes.
    GlobalParms* reg = GlobalParms::instance();
    ASSERT_NE(reg, nullptr);
    // The null entry and the table without rows keep their places in the list; only the merge
    // passes over them.
    EXPECT_EQ(reg->intParmAssets.size(), 3u);
    EXPECT_EQ(GlobalParms::GetInt("ItemCount"), 1) << "empty entries and tables without rows are skipped";

    auto extra = std::make_shared<QxTool::IntParmsAsset>();
    extra->listParms.Rows =
        std::make_shared<std::vector<QxTool::ParmsInt>>(std::vector<QxTool::ParmsInt>{{"extraItemCount", 3}});
    // Added twice on purpose: the list goes from 3 to 4 entries, not to 5.
    GlobalParms::AddIntObj(extra);
    GlobalParms::AddIntObj(extra);
    EXPECT_EQ(reg->intParmAssets.size(), 4u) << "an asset is listed once";
    EXPECT_EQ(GlobalParms::GetInt("extraItemCount"), -1) << "not merged until Init";
    // Init rebuilds the merged lookup from the list; changing the list alone leaves the answers as
    // they were.
    reg->Init();
    EXPECT_EQ(GlobalParms::GetInt("extraItemCount"), 3);
    GlobalParms::RemoveIntObj(extra);
    EXPECT_EQ(Infos("remove"), 1);
    GlobalParms::RefreshRes();
    // Of the four entries, the removed one and the null are gone. The table without rows stays,
    // since it is an object all the same.
    EXPECT_EQ(reg->intParmAssets.size(), 2u) << "Refresh drops the empty entry";
    EXPECT_EQ(GlobalParms::GetInt("extraItemCount"), 3) << "still merged until the next Init";
}

TEST_F(GlobalParmsTest, ABrokenFileNamesTheFieldAndLoadsNothing) {
    Use(R"({"intParmAssets":[{"name":"a","listParms":[{"name":"charMaxFrame","value":"twelve"}]}]})");
    // One bad value rejects the whole registry, so there is no instance holding the remaining
    // rows.
    EXPECT_EQ(GlobalParms::instance(), nullptr);
    EXPECT_EQ(Errors("\"intParmAssets[0].listParms[0].value\" must be an integer"), 1);
}

TEST_F(GlobalParmsTest, TheShippedRegistryHoldsEveryParameterTheGameReads) {
    engine::Assets::SetRoot(SNAKE_SOURCE_ASSETS_DIR);
    const char* ints[] = {"framePerSecond",  "randomFoodCount", "randomFoodMaxCount", "charMaxFrame",
                          "charMinFrame",    "charCheckFrame",  "ItemCount",          "extraItemCount",
                          "minFeverSection", "maxFeverSection", "AddSaturation"};
    const char* floats[] = {"deadWaitTime",      "coinLifeMinTime",   "coinLifeMaxTime",   "foodLifeMinTime",
                            "foodLifeMaxTime",   "itemLifeMinTime",   "itemLifeMaxTime",   "fadeTime",
                            "itemCreateMinTime", "itemCreateMaxTime", "uiFailWaitShowTime"};
    // A miss answers -1, so this bound also catches a missing name, while 0 stays a legal value.
    // The floats below must be above zero.
    for (const char* n : ints)
        EXPECT_GE(GlobalParms::GetInt(n), 0) << n;
    for (const char* n : floats)
        EXPECT_GT(GlobalParms::GetFloat(n), 0.0f) << n;
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "Don't find"), 0);
    // The head needs 1 <= check frame <= min frame <= max frame.
    EXPECT_LE(1, GlobalParms::GetInt("charCheckFrame"));
    EXPECT_LE(GlobalParms::GetInt("charCheckFrame"), GlobalParms::GetInt("charMinFrame"));
    EXPECT_LE(GlobalParms::GetInt("charMinFrame"), GlobalParms::GetInt("charMaxFrame"));
    // Strict, unlike the frame limits above: the two section bounds may not be equal.
    EXPECT_LT(GlobalParms::GetInt("minFeverSection"), GlobalParms::GetInt("maxFeverSection"));
}
