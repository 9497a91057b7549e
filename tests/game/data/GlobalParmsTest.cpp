/*
 * Checks how the parameter registry is read from JSON, merged into lookups by name, held to ranges
 * and refused when a parameter is missing. Most tests write a small file, point the asset path at
 * it and only then touch GlobalParms, because the registry is loaded once and answers from memory
 * afterwards. Lookups report misses through the log, whose messages are counted here, while Parse
 * and Load hand back an error text. Tables added at run time reach the lookups only after Init.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/data/GlobalParms.h"
#include "platform/Assets.h"
#include "support/TestWorld.h"

class GlobalParmsTest : public testing_support::TestWorld {
  protected:
    // Must run before the first lookup or Load of a test: once a load has been tried, a new file
    // is not picked up by lookups. A second call overwrites the same parms.json.
    void Use(const std::string& text) {
        dir.Write("parms.json", text);
        engine::Assets::Override(GlobalParms::PATH, dir / "parms.json");
    }
    // Lives as long as the test, so the overridden path stays usable for its lookups.
    testing_support::TempDir dir;
};

namespace {
// The game's own parameter file without the row named `name` (in whichever table holds it).
std::string GameFileWithout(const std::string& name) {
    std::ifstream in(std::string(SNAKE_SOURCE_ASSETS_DIR) + "/GlobalParms/GlobalParms.json");
    std::stringstream text;
    text << in.rdbuf();
    // The ordered variant keeps keys in file order when dumped; plain json would sort them by
    // name.
    nlohmann::ordered_json root = nlohmann::ordered_json::parse(text.str());
    for (auto& [table, assets] : root.items())
        for (auto& asset : assets) {
            // A reference, so that erasing changes root itself and not a copy.
            auto& rows = asset["listParms"];
            // Runs from the back because erase moves later rows down. The test before the
            // decrement suits the unsigned index: three rows give 2, 1, 0, and an empty list gives
            // no pass at all.
            for (size_t i = rows.size(); i-- > 0;)
                if (rows[i]["name"] == name) rows.erase(i);
        }
    return root.dump();
}
}  // namespace

TEST_F(GlobalParmsTest, TheFirstTableAndTheFirstRowWin) {
    // charMaxFrame stands in three integer rows: 12, then 99 in the same table, then 20 in the
    // next. The first is kept and the two later ones are logged, hence 12 and a count of 2. The
    // float row of that name does not add to the count.
    Use(R"({"intParmAssets":[
        {"name":"a","listParms":[{"name":"charMaxFrame","value":12},{"name":"charMaxFrame","value":99}]},
        {"name":"b","listParms":[{"name":"charMaxFrame","value":20},{"name":"charMinFrame","value":6}]}],
      "floatParmAssets":[{"name":"f","listParms":[{"name":"deadWaitTime","value":0.8},{"name":"charMaxFrame","value":1.5}]}],
      "stringParmAssets":[{"name":"s","listParms":[{"name":"ratio","value":"2.5"},{"name":"word","value":"abc"}]}]})");
    EXPECT_EQ(GlobalParms::GetInt("charMaxFrame"), 12);
    EXPECT_EQ(GlobalParms::GetInt("charMinFrame"), 6);
    EXPECT_EQ(Infos("has key charMaxFrame"), 2);
    EXPECT_FLOAT_EQ(GlobalParms::GetFloat("charMaxFrame"), 1.5f) << "floats are a name space of their own";
    // GetDouble reads the string table and converts the text: "2.5" gives 2.5, while "abc" gives
    // 0.0 instead of failing.
    EXPECT_DOUBLE_EQ(GlobalParms::GetDouble("ratio"), 2.5);
    EXPECT_DOUBLE_EQ(GlobalParms::GetDouble("word"), 0.0);
}

TEST_F(GlobalParmsTest, MissesLogTheNameAndGiveNeutralValues) {
    // fadeTime exists here as a float only, so the integer lookup misses it: a lookup does not
    // fall back to another table or convert.
    Use(R"({"floatParmAssets":[{"name":"f","listParms":[{"name":"fadeTime","value":3.0}]}]})");
    EXPECT_EQ(GlobalParms::GetInt("fadeTime"), -1);
    EXPECT_EQ(Errors("Don't find int with fadeTime"), 1);
    // Integer and float misses give -1, string misses an empty text.
    EXPECT_EQ(GlobalParms::GetFloat("nope"), -1.0f);
    EXPECT_EQ(Errors("Don't find float with nope"), 1);
    EXPECT_EQ(GlobalParms::GetString("nope"), "");
    EXPECT_EQ(Errors("Don't find str with nope"), 1);
    // A missing double gives 0.0, not -1, the same result as a text that is no number.
    EXPECT_DOUBLE_EQ(GlobalParms::GetDouble("nope"), 0.0);
}

TEST_F(GlobalParmsTest, WithoutARegistryEveryLookupSaysSoAndTheDiskIsReadOnce) {
    // This file is never written, so the first lookup tries to load it, fails and logs twice: once
    // for the file, once for the absent registry.
    engine::Assets::Override(GlobalParms::PATH, dir / "missing.json");
    EXPECT_EQ(GlobalParms::GetInt("framePerSecond"), -1);
    EXPECT_EQ(Errors("Don't find instance"), 1);
    EXPECT_EQ(Errors("missing.json"), 1);
    // A file that appears later is not read by lookups; the failed load is not reported again.
    Use(R"({"intParmAssets":[{"name":"a","listParms":[{"name":"framePerSecond","value":60}]}]})");
    EXPECT_EQ(GlobalParms::GetInt("framePerSecond"), -1);
    EXPECT_EQ(GlobalParms::GetFloat("deadWaitTime"), -1.0f);
    // One message per lookup: the one before the new file and the two after it make 3. The file
    // error stays at 1 because the load is not tried again.
    EXPECT_EQ(Errors("Don't find instance"), 3);
    EXPECT_EQ(Errors("missing.json"), 1);
}

TEST_F(GlobalParmsTest, ALoadedRegistryAnswersFromMemory) {
    // Load refuses a file that lacks a parameter the game reads, so a small hand-written table
    // would not do here.
    Use(GameFileWithout(""));
    std::string error;
    ASSERT_TRUE(GlobalParms::Load(error)) << error;
    // Spoils the file after the load. A lookup that went back to disk would now fail and log an
    // error.
    Use("broken now");
    EXPECT_EQ(GlobalParms::GetInt("framePerSecond"), 60);
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, ""), 0);
}

TEST_F(GlobalParmsTest, EveryParameterTheGameReadsMustLieInItsRange) {
    struct Case {
        const char* list;
        const char* name;
        // Kept as text so that the number enters the JSON exactly as written, such as 1e30.
        const char* value;
        const char* range;  // nothing when accepted
    };
    // Limits are inclusive: for ItemCount 20 is accepted and 21 refused. The very large values
    // check that a number far outside is refused too, not cut down to fit.
    const Case cases[] = {
        {"intParmAssets", "randomFoodMaxCount", "100", nullptr},
        {"intParmAssets", "randomFoodMaxCount", "101", "0 to 100"},
        {"intParmAssets", "randomFoodMaxCount", "2000000000", "0 to 100"},
        {"intParmAssets", "randomFoodMaxCount", "-1", "0 to 100"},
        {"intParmAssets", "randomFoodCount", "0", nullptr},
        {"intParmAssets", "randomFoodCount", "101", "0 to 100"},
        {"intParmAssets", "ItemCount", "20", nullptr},
        {"intParmAssets", "ItemCount", "21", "0 to 20"},
        {"intParmAssets", "minFeverSection", "101", "0 to 100"},
        {"intParmAssets", "maxFeverSection", "100", nullptr},
        {"intParmAssets", "maxFeverSection", "101", "0 to 100"},
        {"intParmAssets", "extraItemCount", "1000000", nullptr},
        {"intParmAssets", "extraItemCount", "1000001", "0 to 1000000"},
        {"intParmAssets", "framePerSecond", "0", "1 to 240"},
        {"intParmAssets", "framePerSecond", "241", "1 to 240"},
        {"intParmAssets", "charMaxFrame", "2147483647", "1 to 600"},
        {"intParmAssets", "charMinFrame", "0", "1 to 600"},
        {"intParmAssets", "charCheckFrame", "601", "1 to 600"},
        {"intParmAssets", "AddSaturation", "256", "0 to 255"},
        {"intParmAssets", "anotherTool", "2000000000", nullptr},  // a name the game does not read
        {"floatParmAssets", "deadWaitTime", "0.8", nullptr},
        {"floatParmAssets", "deadWaitTime", "-0.5", "0 to 3600"},
        {"floatParmAssets", "fadeTime", "3600.5", "0 to 3600"},
        {"floatParmAssets", "itemCreateMaxTime", "1e30", "0 to 3600"},
        {"floatParmAssets", "uiFailWaitShowTime", "3600", nullptr},
    };
    for (const Case& c : cases) {
        // A harmless row comes first, so the tested one has index 1 and the message must count
        // rows correctly. For ItemCount 21 the second row is {"name":"ItemCount","value":21}.
        const std::string text = std::string("{\"") + c.list +
                                 R"(":[{"name":"a","listParms":[{"name":"ok","value":1},)" + R"({"name":")" +
                                 c.name + R"(","value":)" + c.value + "}]}]}";
        std::string error;
        // Parse checks the rows that are present and not whether the set is complete: one row in
        // range is enough for it. Load does the completeness check. The path argument is what the
        // message names.
        auto parsed = GlobalParms::Parse(text, "GlobalParms/GlobalParms.json", error);
        EXPECT_EQ(parsed != nullptr, c.range == nullptr) << c.name << " " << c.value << ": " << error;
        // An accepted case has no message to look at.
        if (!c.range) continue;
        EXPECT_NE(error.find("GlobalParms/GlobalParms.json"), std::string::npos) << error;
        // For ItemCount 21 this looks for "intParmAssets[0].listParms[1].value" (ItemCount) must
        // lie from 0 to 20.
        EXPECT_NE(error.find(std::string("\"") + c.list + "[0].listParms[1].value\" (" + c.name +
                             ") must lie from " + c.range),
                  std::string::npos)
            << error;
    }
}

TEST_F(GlobalParmsTest, AddingAndRemovingTablesWaitsForInit) {
    Use(R"({"intParmAssets":[{"name":"a","listParms":[{"name":"ItemCount","value":1}]}, null, {"name":"no table"}]})");
    GlobalParms* reg = GlobalParms::instance();
    ASSERT_NE(reg, nullptr);
    // The null entry and the one without rows stay in the list and count towards the 3; they only
    // add nothing to the lookups.
    EXPECT_EQ(reg->intParmAssets.size(), 3u);
    EXPECT_EQ(GlobalParms::GetInt("ItemCount"), 1) << "empty entries and tables without rows are skipped";

    auto extra = std::make_shared<QxTool::IntParmsAsset>();
    extra->listParms.Rows =
        std::make_shared<std::vector<QxTool::ParmsInt>>(std::vector<QxTool::ParmsInt>{{"extraItemCount", 3}});
    // Adding the same pointer twice lists it once, so the size goes from 3 to 4 and not to 5.
    GlobalParms::AddIntObj(extra);
    GlobalParms::AddIntObj(extra);
    EXPECT_EQ(reg->intParmAssets.size(), 4u) << "an asset is listed once";
    EXPECT_EQ(GlobalParms::GetInt("extraItemCount"), -1) << "not merged until Init";
    // Init builds the lookup values from the listed tables. Adding a table changes the list alone,
    // which is why the lookup above still misses.
    reg->Init();
    EXPECT_EQ(GlobalParms::GetInt("extraItemCount"), 3);
    // Removal leaves 3 entries and RefreshRes then drops the null one, which makes 2: table "a"
    // and the entry without rows. Neither call rebuilds the lookups, so extraItemCount still
    // answers 3.
    GlobalParms::RemoveIntObj(extra);
    EXPECT_EQ(Infos("remove"), 1);
    GlobalParms::RefreshRes();
    EXPECT_EQ(reg->intParmAssets.size(), 2u) << "Refresh drops the empty entry";
    EXPECT_EQ(GlobalParms::GetInt("extraItemCount"), 3) << "still merged until the next Init";
}

TEST_F(GlobalParmsTest, ABrokenFileNamesTheFieldAndLoadsNothing) {
    // One value of the wrong type rejects the whole file. The error gives the path to it with
    // zero-based indexes, and no partly filled registry is left.
    Use(R"({"intParmAssets":[{"name":"a","listParms":[{"name":"charMaxFrame","value":"twelve"}]}]})");
    EXPECT_EQ(GlobalParms::instance(), nullptr);
    EXPECT_EQ(Errors("\"intParmAssets[0].listParms[0].value\" must be an integer"), 1);
}

TEST_F(GlobalParmsTest, TheShippedRegistryHoldsEveryParameterTheGameReads) {
    // Reads the real asset directory instead of a file written by Use, so this test guards the
    // shipped values.
    engine::Assets::SetRoot(SNAKE_SOURCE_ASSETS_DIR);
    // Names the game reads have to be added to these two lists by hand to be covered here.
    const char* ints[] = {"framePerSecond",  "randomFoodCount", "randomFoodMaxCount", "charMaxFrame",
                          "charMinFrame",    "charCheckFrame",  "ItemCount",          "extraItemCount",
                          "minFeverSection", "maxFeverSection", "AddSaturation"};
    const char* floats[] = {"deadWaitTime",      "coinLifeMinTime",   "coinLifeMaxTime",   "foodLifeMinTime",
                            "foodLifeMaxTime",   "itemLifeMinTime",   "itemLifeMaxTime",   "fadeTime",
                            "itemCreateMinTime", "itemCreateMaxTime", "uiFailWaitShowTime"};
    // A miss gives -1, so this check fails for an absent parameter as well as for a negative one.
    // The float check below is stricter and refuses 0 too.
    for (const char* n : ints)
        EXPECT_GE(GlobalParms::GetInt(n), 0) << n;
    for (const char* n : floats)
        EXPECT_GT(GlobalParms::GetFloat(n), 0.0f) << n;
    EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, "Don't find"), 0);
    // The head needs 1 <= check frame <= min frame <= max frame.
    EXPECT_LE(1, GlobalParms::GetInt("charCheckFrame"));
    // With the lines around it this checks the chain link by link; equal neighbours are allowed.
    EXPECT_LE(GlobalParms::GetInt("charCheckFrame"), GlobalParms::GetInt("charMinFrame"));
    EXPECT_LE(GlobalParms::GetInt("charMinFrame"), GlobalParms::GetInt("charMaxFrame"));
    // Strict, unlike the frame checks: equal section limits fail.
    EXPECT_LT(GlobalParms::GetInt("minFeverSection"), GlobalParms::GetInt("maxFeverSection"));
}

TEST_F(GlobalParmsTest, TheGameStartsOnlyWithEveryParameterItReads) {
    struct Case {
        std::string text;
        const char* missing;  // nothing when it loads
    };
    // Only one missing name is reported, even where nothing is present: the empty object and the
    // table without rows both stop at framePerSecond. The last three cases remove a single row
    // from the full file, so that row's name must come back.
    const Case cases[] = {
        {GameFileWithout(""), nullptr},
        {"{}", "framePerSecond"},
        {R"({"intParmAssets":[], "floatParmAssets":[{"name":"f"}]})", "framePerSecond"},
        {GameFileWithout("AddSaturation"), "AddSaturation"},
        {GameFileWithout("fadeTime"), "fadeTime"},
        {GameFileWithout("coinLifeMaxTime"), "coinLifeMaxTime"},
    };
    for (const Case& c : cases) {
        // Drops the registry of the case before. Without it the complete first file would stay
        // loaded and the incomplete ones would never be read.
        engine::ResetAll();
        Use(c.text);
        std::string error;
        EXPECT_EQ(GlobalParms::Load(error), c.missing == nullptr) << error;
        if (!c.missing) continue;
        // Compares the whole message, including the full path of the overridden file, so a change
        // of wording in Load has to be made here too.
        EXPECT_EQ(error, "parameters " + (dir / "parms.json").string() + ": the parameter \"" + c.missing +
                             "\" is missing (the game reads every parameter of its tables)");
        // A failed Load must leave no registry behind, or lookups would hand the game -1 for the
        // missing parameter.
        EXPECT_EQ(GlobalParms::instance(), nullptr) << "no game of missing values";
    }
}
