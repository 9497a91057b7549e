/*
 * Exercises stores that keep one value per enum member in memory and save them all as a single
 * JSON record in engine::Preferences. Two small stores, one of texts and one of ints, supply only
 * their defaults; the EnumInfo specializations give the member names and their order. A store
 * reads its record when instance() first creates it, so a test that needs stored data writes it
 * before that call. To play a second start, a test calls engine::ResetAll and asks for the
 * instance again.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/player/LocalInt.h"
#include "game/player/LocalString.h"
#include "game/player/LocalTools.h"
#include "platform/Preferences.h"
#include "support/TestWorld.h"

enum class ED_Settings { Volume, Nickname, Scale };
enum class ED_Counters { Wins, Losses };

namespace QxTool {
// The names become the keys of the saved record, and the order of values is the order in which
// members are saved and announced. Moving an entry therefore breaks the exact texts expected
// below.
template <>
struct EnumInfo<ED_Settings> {
    static constexpr std::array values = {ED_Settings::Volume, ED_Settings::Nickname, ED_Settings::Scale};
    static const char* Name(ED_Settings e) {
        switch (e) {
            case ED_Settings::Volume:
                return "Volume";
            case ED_Settings::Nickname:
                return "Nickname";
            case ED_Settings::Scale:
                return "Scale";
        }
        // Reached only by a value outside the named members; without it the function could end
        // without returning anything.
        return "";
    }
};
template <>
struct EnumInfo<ED_Counters> {
    static constexpr std::array values = {ED_Counters::Wins, ED_Counters::Losses};
    static const char* Name(ED_Counters e) { return e == ED_Counters::Wins ? "Wins" : "Losses"; }
};
}  // namespace QxTool

namespace {

class Settings : public QxTool::LocalString<Settings, ED_Settings> {
  public:
    // Volume alone has a non-empty default, so a "7" in a result shows that the default was
    // applied.
    std::string GetDefaultValue(ED_Settings e) const override { return e == ED_Settings::Volume ? "7" : ""; }
};

class Counters : public QxTool::LocalInt<Counters, ED_Counters> {
  public:
    // Wins starts at 1, which tells an applied default apart from an int that is merely zero.
    int GetDefaultValue(ED_Counters e) const override { return e == ED_Counters::Wins ? 1 : 0; }
};

using QxTool::LocalTools;
using Changes = std::vector<std::pair<ED_Settings, std::string>>;

class LocalStoreTest : public testing_support::TestWorld {};

TEST_F(LocalStoreTest, AFirstStartHoldsTheDefaultsAndStoresNothing) {
    Settings* s = Settings::instance();
    EXPECT_EQ(s->key(), "Settings");
    EXPECT_EQ(s->GetData(ED_Settings::Volume), "7");
    EXPECT_EQ(s->GetData(ED_Settings::Nickname), "");
    EXPECT_EQ(s->GetDict().size(), 3u);
    // Has to come before SaveData: creating the store and reading from it must leave Preferences
    // untouched, and only the save below writes the record.
    EXPECT_FALSE(engine::Preferences::HasKey("Settings"));
    EXPECT_EQ(s->SaveData(), R"({"Volume":"7", "Nickname":"", "Scale":""})");
    EXPECT_EQ(engine::Preferences::GetString("Settings"), R"({"Volume":"7", "Nickname":"", "Scale":""})");
}

TEST_F(LocalStoreTest, AStoredRecordLoadsByNameWithDefaultsForMissingMembers) {
    // The members stand out of enum order, one is unknown and Volume is absent, so only a lookup
    // by name can give the values expected here.
    engine::Preferences::SetString("Settings", R"({"Scale":"1.5","Retired":"x","Nickname":"Ann"})");
    Settings* s = Settings::instance();
    EXPECT_EQ(s->GetData(ED_Settings::Volume), "7") << "a missing member gets its default";
    EXPECT_EQ(s->GetData(ED_Settings::Nickname), "Ann");
    EXPECT_FLOAT_EQ(s->GetFloat(ED_Settings::Scale), 1.5f);
    EXPECT_EQ(s->GetSaveString(), R"({"Volume":"7", "Nickname":"Ann", "Scale":"1.5"})")
        << "an unknown member is dropped; members keep their order";
}

TEST_F(LocalStoreTest, NumbersStoredAsJsonNumbersReadAsTheirText) {
    // The number 12 becomes the text "12", which GetInt then parses. The null ends as an empty
    // text, which is also the default of Nickname.
    engine::Preferences::SetString("Settings", R"({"Volume":12,"Scale":0.5,"Nickname":null})");
    Settings* s = Settings::instance();
    EXPECT_EQ(s->GetInt(ED_Settings::Volume), 12);
    EXPECT_EQ(s->GetData(ED_Settings::Scale), "0.5");
    EXPECT_EQ(s->GetData(ED_Settings::Nickname), "");
}

TEST_F(LocalStoreTest, ChangesAreAnnouncedOnlyAfterLoading) {
    Changes seen;
    // The event belongs to the class, not to the instance, so the handler can be in place before
    // instance() loads the store and would catch anything raised during loading.
    Settings::eventOnValue() += [&](ED_Settings e, std::string v) { seen.emplace_back(e, v); };
    Settings* s = Settings::instance();
    EXPECT_TRUE(seen.empty()) << "loading raises nothing";
    s->SetData(ED_Settings::Nickname, "Bo");
    // The default "7" is parsed, 3 is added and the sum is stored and announced as the text "10".
    s->AddInt(ED_Settings::Volume, 3);
    EXPECT_EQ(seen, (Changes{{ED_Settings::Nickname, "Bo"}, {ED_Settings::Volume, "10"}}));
    EXPECT_FALSE(engine::Preferences::HasKey("Settings")) << "SetData changes memory only";

    seen.clear();
    // Announces each member with its current value in enum order, changed or not, which is why the
    // empty Scale appears too.
    s->RefreshEvent();
    EXPECT_EQ(
        seen,
        (Changes{{ED_Settings::Volume, "10"}, {ED_Settings::Nickname, "Bo"}, {ED_Settings::Scale, ""}}));
    Changes direct;
    // With a callback the values go to it and the event stays silent: had the event been raised
    // again, seen would hold six entries against three in direct.
    s->RefreshEvent([&](ED_Settings e, std::string v) { direct.emplace_back(e, v); });
    EXPECT_EQ(direct, seen);
}

TEST_F(LocalStoreTest, AddingToEmptyOrBrokenNumbers) {
    Settings* s = Settings::instance();
    // An empty text counts as 0, so adding 5 gives "5".
    s->AddInt(ED_Settings::Nickname, 5);
    EXPECT_EQ(s->GetData(ED_Settings::Nickname), "5");
    // 0.25 and 0.5 are exact in binary, so their sum can be compared as the text "0.75" without
    // rounding noise.
    s->AddFloat(ED_Settings::Scale, 0.25f);
    s->AddFloat(ED_Settings::Scale, 0.5f);
    EXPECT_EQ(s->GetData(ED_Settings::Scale), "0.75");
    s->SetData(ED_Settings::Volume, "loud");
    EXPECT_EQ(s->GetInt(ED_Settings::Volume), 0);
    EXPECT_EQ(Errors("Parse error ! loud"), 1);
    // 2147483600 + 1000 is 2147484600, which lies past the largest int, 2147483647.
    s->SetData(ED_Settings::Volume, "2147483600");
    s->AddInt(ED_Settings::Volume, 1000);
    EXPECT_EQ(s->GetData(ED_Settings::Volume), "2147483647") << "a sum past the int range stops at its edge";
}

TEST_F(LocalStoreTest, SavingAllSavesOnlyStoresInUseAndReachesTheDisk) {
    testing_support::TempDir dir;
    engine::Preferences::Open(dir.path());
    Settings::instance()->SetData(ED_Settings::Nickname, "Cy");
    LocalTools::SaveAllData();
    EXPECT_TRUE(engine::Preferences::HasKey("Settings"));
    EXPECT_FALSE(engine::Preferences::HasKey("Counters")) << "a store never asked for is not created";

    // Drops the stores and the preferences in memory, so the nickname found after reopening the
    // folder can only come from what SaveAllData wrote there.
    engine::ResetAll();
    engine::Preferences::Open(dir.path());
    EXPECT_EQ(Settings::instance()->GetData(ED_Settings::Nickname), "Cy");
}

TEST_F(LocalStoreTest, ResettingAllReturnsEveryStoreToItsDefaults) {
    // Both stores must be asked for first, since resetting all reaches only stores already in use.
    Settings::instance()->SetData(ED_Settings::Volume, "1");
    Counters::instance()->AddData(ED_Counters::Losses, 4);
    LocalTools::ResetAllData();
    EXPECT_EQ(engine::Preferences::GetString("Settings"), R"({"Volume":"7", "Nickname":"", "Scale":""})");
    EXPECT_EQ(engine::Preferences::GetString("Counters"), R"({"Wins":"1", "Losses":"0"})");
}

TEST_F(LocalStoreTest, TheIntegerTwinStoresDecimalTexts) {
    // Both values are texts even in the int store. "12" parses and then falls to 10 below, while
    // "many" logs one error and falls back to 0.
    engine::Preferences::SetString("Counters", R"({"Wins":"12","Losses":"many"})");
    Counters* c = Counters::instance();
    EXPECT_EQ(c->GetData(ED_Counters::Wins), 12);
    EXPECT_EQ(c->GetData(ED_Counters::Losses), 0) << "a member that is no number takes its default";
    EXPECT_EQ(Errors("Parse error ! many"), 1);
    c->AddData(ED_Counters::Wins, -2);
    EXPECT_EQ(c->SaveData(), R"({"Wins":"10", "Losses":"0"})");
}

TEST_F(LocalStoreTest, EveryTextIsWrittenAsValidJsonThatReadsBack) {
    // Each pair holds a raw value and the JSON text expected for it, quotes included. Control
    // characters below 0x20 are escaped, while 0x7f and valid UTF-8 are written as they are. Each
    // byte that is not valid UTF-8 becomes U+FFFD, so the two bytes of the cut character give two
    // of them. The explicit length 5 keeps the zero byte inside its string.
    const std::pair<std::string, std::string> cases[] = {
        {"say \"hi\"", R"("say \"hi\"")"},
        {"a\\b", R"("a\\b")"},
        {"\b\t\n\f\r", R"("\b\t\n\f\r")"},
        {std::string("nul\0x", 5), R"("nul\u0000x")"},
        {"\x01\x1f", R"("\u0001\u001f")"},
        {"\x7f", "\"\x7f\""},
        {"中文 …", "\"中文 …\""},
        {"bad\xff", "\"bad\xEF\xBF\xBD\""},
        {"cut\xe4\xb8", "\"cut\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const auto& [value, written] : cases) {
        engine::ResetAll();
        Settings* s = Settings::instance();
        s->SetData(ED_Settings::Nickname, value);
        std::string text = s->SaveData();
        EXPECT_EQ(text, R"({"Volume":"7", "Nickname":)" + written + R"(, "Scale":""})");
        ASSERT_TRUE(nlohmann::json::accept(text)) << text;
        if (value.find('\xff') != std::string::npos || value.find('\xe4') != std::string::npos) continue;
        engine::ResetAll();
        engine::Preferences::SetString("Settings", text);
        EXPECT_EQ(Settings::instance()->GetData(ED_Settings::Nickname), value);
    }
}

TEST_F(LocalStoreTest, ADamagedRecordIsKeptAsideAndTheDefaultsAreUsed) {
    // The text breaks off inside the second key. Although Volume is complete in it, nothing is
    // salvaged and the default "7" is used.
    const std::string damaged = R"({"Volume":"3", "Nick)";
    engine::Preferences::SetString("Settings", damaged);
    Settings* s = Settings::instance();
    EXPECT_EQ(s->GetData(ED_Settings::Volume), "7");
    EXPECT_EQ(engine::Preferences::GetString("Settings.damaged"), damaged);
    EXPECT_EQ(
        Errors("Settings: the stored record is not a JSON object; it is kept under \"Settings.damaged\""), 1);

    // A second damaged text does not replace the first one kept.
    engine::ResetAll();
    engine::Preferences::SetString("Settings.damaged", damaged);
    // Valid JSON, but an array instead of an object, so it is treated as damaged as well. As the
    // first name is taken, it goes under the next one, ".2".
    engine::Preferences::SetString("Settings", "[1, 2]");
    Settings::instance();
    EXPECT_EQ(engine::Preferences::GetString("Settings.damaged"), damaged);
    EXPECT_EQ(engine::Preferences::GetString("Settings.damaged.2"), "[1, 2]");
}

}  // namespace
