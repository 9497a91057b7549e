/*
 * Checks the table of playable characters: the records of the shipped asset, the way an ability
 * reaches the getters and its text, the record picked through the player profile, and the reports
 * for a broken or absent asset. Records come from SObj_Char::instance() by index or by name, while
 * the ability tests build their own through With() and so do not depend on the asset. The last two
 * tests put another file in place of the asset, and have to do so before they first ask for the
 * table.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/data/StaticLanguage.h"
#include "game/data/StaticResChar.h"
#include "game/player/PlayerData.h"
#include "game/snake/SObj_Char.h"
#include "platform/Assets.h"
#include "support/TestWorld.h"

using Ability = _StructChar::Ability;

namespace {

class CharInfoTest : public testing_support::EnglishTestWorld {
  protected:
    // Copies the records in index order. The price test compares neighbours, so this order matters
    // to it.
    static std::vector<_StructChar> All() {
        std::vector<_StructChar> all;
        for (int i = 0; i < SObj_Char::instance()->Count(); ++i)
            all.push_back(SObj_Char::instance()->GetCharByIndex(i));
        return all;
    }
    // Sets only the ability and its value and leaves the other fields at their defaults, which is
    // enough for the getters and the ability text.
    static _StructChar With(Ability a, int value) {
        _StructChar c;
        c.abilityType = a;
        c.abilityValue = value;
        return c;
    }
    testing_support::TempDir dir;
};

TEST_F(CharInfoTest, TheAssetHoldsEveryCharacterOfTheNameTable) {
    std::vector<std::string> names;
    for (const auto& c : All())
        names.push_back(c.name);
    std::vector<std::string> ids = StaticResChar::instance()->allID();
    // Comparing the two vectors checks the order as well as the names, so a swapped pair fails
    // just as an absent name does.
    EXPECT_EQ(names, ids);
    EXPECT_EQ(Errors("character config"), 0);
    for (const auto& c : All())
        EXPECT_NE(c.Model(), nullptr) << c.name;
}

TEST_F(CharInfoTest, TheFirstCharacterIsFreeAndPlain) {
    _StructChar snake = SObj_Char::instance()->GetChar("snake");
    EXPECT_EQ(snake.price, 0);
    EXPECT_EQ(snake.bodyLength, 0);
    EXPECT_EQ(snake.abilityType, Ability::None);
    EXPECT_EQ(snake.GetAbilityText(), "");
    EXPECT_EQ(snake.head, "char_snake_head");
    EXPECT_EQ(snake.body, "char_snake_body");
    EXPECT_EQ(snake.egg, "char_snake_egg");
    EXPECT_TRUE(snake.IsUnlock());
}

TEST_F(CharInfoTest, LaterCharactersCostMoreAndBringAnAbility) {
    const auto all = All();
    std::set<Ability> kinds;
    std::set<std::string> colours;
    for (size_t i = 0; i < all.size(); ++i) {
        const _StructChar& c = all[i];
        SCOPED_TRACE(c.name);
        // The first record has no predecessor to compare with and is the one without an ability.
        // The guard also keeps all[i - 1] within the vector.
        if (i > 0) {
            EXPECT_GT(c.price, all[i - 1].price);
            EXPECT_NE(c.abilityType, Ability::None);
            EXPECT_FALSE(c.GetAbilityText().empty());
        }
        EXPECT_GE(c.bodySize, 90);
        EXPECT_LE(c.bodySize, 110);
        EXPECT_GE(c.bodyLength, 0);
        EXPECT_LE(c.bodyLength, 5);
        EXPECT_NE(c.bodyCol01, c.bodyCol02);
        EXPECT_EQ(c.bodyCol01.a, 1.0f);
        EXPECT_EQ(c.head, "char_" + c.name + "_head");
        EXPECT_FALSE(c.sound.empty());
        // Reads as "unlocked and not the snake must be false": in a fresh profile no other
        // character may be open.
        EXPECT_FALSE(c.IsUnlock() && c.name != "snake");
        kinds.insert(c.abilityType);
        colours.insert(c.bodyCol01.ToHex());
        // SkipSelf and None do not use the value, so zero is allowed there. For the other five a
        // zero would make the ability do nothing.
        if (c.abilityType != Ability::SkipSelf && c.abilityType != Ability::None) {
            EXPECT_GT(c.abilityValue, 0);
        }
    }
    EXPECT_GE(all.back().price, 2000);
    // The sets drop duplicates, so their sizes count distinct kinds and colours. Two characters
    // with the same hex colour would leave colours smaller than the table.
    EXPECT_EQ(kinds.size(), 7u) << "None and all six abilities appear";
    EXPECT_EQ(colours.size(), all.size()) << "every character has its own body colour";
}

TEST_F(CharInfoTest, EachAbilityFeedsOnlyItsOwnRule) {
    // Each row expects the value in one getter at most. With the value 3, an ability that leaked
    // into another rule would show as 3 where 0 is expected.
    struct Case {
        Ability ability;
        int attack, crossHairs, lightning, cleaning, magnet;
    };
    const Case cases[] = {
        {Ability::None, 0, 0, 0, 0, 0},           {Ability::CrossHairPlus, 0, 3, 0, 0, 0},
        {Ability::Attack, 3, 0, 0, 0, 0},         {Ability::LightningTime, 0, 0, 3, 0, 0},
        {Ability::CleaningEffect, 0, 0, 0, 3, 0}, {Ability::MagnetTime, 0, 0, 0, 0, 3},
        {Ability::SkipSelf, 0, 0, 0, 0, 0},
    };
    for (const auto& k : cases) {
        const _StructChar c = With(k.ability, 3);
        SCOPED_TRACE(ToString(k.ability));
        EXPECT_EQ(c.GetAttack(), k.attack);
        EXPECT_EQ(c.GetCrossHairCount(), k.crossHairs);
        EXPECT_EQ(c.GetLightningTime(), k.lightning);
        EXPECT_EQ(c.GetCleaningEffect(), k.cleaning);
        EXPECT_EQ(c.GetMagnetTime(), k.magnet);
    }
}

TEST_F(CharInfoTest, AbilityTextsFillInTheValue) {
    // The texts are compared character by character, so the spacing counts, including the double
    // spaces in the magnet text and the absence of a space after "+2".
    const std::pair<Ability, const char*> en[] = {
        {Ability::CrossHairPlus, "+2of shooting aim"},
        {Ability::Attack, "+ 2 of role's damage"},
        {Ability::LightningTime, "+ 2 seconds of Lightning time"},
        {Ability::CleaningEffect, "+ 2 points of Cleanup damage"},
        {Ability::MagnetTime, "+ 2  seconds  of  Magnet time"},
        {Ability::SkipSelf, "Through itself"},
    };
    for (const auto& [ability, text] : en)
        EXPECT_EQ(With(ability, 2).GetAbilityText(), text);
    // The language is a static setting that the next lookups use. It stays Chinese through the
    // first check after ReadData, which is why "22" is expected before "2 and 2".
    StaticLanguage::SetLanguage(StaticLanguage::LangType::CN);
    EXPECT_EQ(With(Ability::LightningTime, 4).GetAbilityText(), "增加闪电作用时间4秒");

    // A text naming the value twice shows it twice.
    StaticLanguage::instance()->ReadData(
        R"({"ability_Attack": {"EN": "<value> and <value>", "CN": "<value><value>"}})");
    EXPECT_EQ(With(Ability::Attack, 2).GetAbilityText(), "22");
    StaticLanguage::SetLanguage(StaticLanguage::LangType::EN);
    EXPECT_EQ(With(Ability::Attack, 2).GetAbilityText(), "2 and 2");
}

TEST_F(CharInfoTest, TheCurrentCharacterFollowsTheProfile) {
    EXPECT_EQ(SObj_Char::GetCurrent().name, "snake");
    PlayerData::instance()->SetSelectChar("bug");
    // With the bug selected, only its own ability answers: two for lightning and zero for the
    // magnet.
    _StructChar bug = SObj_Char::GetCurrent();
    EXPECT_EQ(bug.name, "bug");
    EXPECT_EQ(bug.GetLightningTime(), 2);
    EXPECT_EQ(bug.GetMagnetTime(), 0);
}

TEST_F(CharInfoTest, AnUnknownCharacterPlaysAsAnEmptyRecord) {
    PlayerData::instance()->SetSelectChar("dragon");
    _StructChar none = SObj_Char::GetCurrent();
    EXPECT_EQ(Errors("Don't find char :dragon"), 1);
    EXPECT_EQ(none.name, "");
    EXPECT_EQ(none.bodyLength, 0);
    EXPECT_EQ(none.bodySize, 0);
    EXPECT_EQ(none.head, "");
    EXPECT_EQ(none.abilityType, Ability::None);
    // The result is dropped on purpose. The call is made for its error line, which brings the
    // count from 1 to 2.
    SObj_Char::GetCurrent();
    EXPECT_EQ(Errors("Don't find char :dragon"), 2) << "every use reports it";
    EXPECT_EQ(SObj_Char::instance()->GetChar("Snake").name, "") << "names are case-sensitive";
    // An index past the end and a negative one both give the empty record, as an unknown name
    // does.
    EXPECT_EQ(SObj_Char::instance()->GetCharByIndex(20).name, "");
    EXPECT_EQ(SObj_Char::instance()->GetCharByIndex(-1).name, "");
}

TEST_F(CharInfoTest, ABrokenAssetNamesTheFieldAndLeavesNoCharacters) {
    // A complete, valid row from which the cases are made, so that each broken text built from it
    // has a single fault.
    const std::string good =
        R"({"name":"snake","bodyLength":0,"price":0,"head":"h","body":"b","bodySize":100,"bodyCol01":"#112233",)"
        R"("bodyCol02":"#445566aa","egg":"e","sound":"s","abilityType":"None","abilityValue":0})";
    // Replaces the value of one field in the good row. For price, the text "price": is found,
    // start skips its 5 letters plus two quotes and the colon, and end is the next comma or
    // closing brace. This works only while no value in the row holds a comma or a brace, and the
    // field must be present.
    auto with = [&](const std::string& field, const std::string& value) {
        std::string row = good;
        size_t at = row.find("\"" + field + "\":");
        size_t start = at + field.size() + 3;
        size_t end = row.find_first_of(",}", start);
        return R"({"listParms":[)" + row.replace(start, end - start, value) + "]}";
    };
    // Each pair holds a text and a part of the message it must cause. The upper limits are tried
    // one step beyond, such as 1001 for a limit of 1000 and 513 for 512.
    const std::pair<std::string, std::string> cases[] = {
        {"not json", "the text is not JSON"},
        {"[]", "the text is not a JSON object"},
        {R"({"listParms":{}})", "field \"listParms\" must be an array"},
        {R"({"listParms":[3]})", "field \"listParms[0]\" must be an object"},
        {R"({"listParms":[{"name":"snake"}]})", "field \"listParms[0].bodyLength\" is missing"},
        {with("price", "\"cheap\""), "field \"listParms[0].price\" must be an integer"},
        {with("bodyLength", "-1"), "field \"listParms[0].bodyLength\" must lie from 0"},
        {with("bodySize", "0"), "field \"listParms[0].bodySize\" must lie from 1"},
        {with("bodyLength", "1001"), "field \"listParms[0].bodyLength\" must lie from 0 to 1000"},
        {with("bodyLength", "2147483647"), "field \"listParms[0].bodyLength\" must lie from 0 to 1000"},
        {with("price", "1000000001"), "field \"listParms[0].price\" must lie from 0 to 1000000000"},
        {with("bodySize", "513"), "field \"listParms[0].bodySize\" must lie from 1 to 512"},
        {with("abilityValue", "101"), "field \"listParms[0].abilityValue\" must lie from 0 to 100"},
        {with("bodyCol01", "\"green\""), "field \"listParms[0].bodyCol01\" must be a colour text"},
        {with("abilityType", "\"Fly\""), "field \"listParms[0].abilityType\" must be one of"},
        {with("head", "\"\""), "field \"listParms[0].head\" must not be empty"},
        {R"({"listParms":[)" + good + "," + good + "]}",
         "field \"listParms[1].name\" repeats the name snake"},
    };
    for (const auto& [text, message] : cases) {
        // Without the reset, the table and the error counts of the case before would carry over,
        // and the expected count of exactly one would fail.
        engine::ResetAll();
        dir.Write("Char Config.json", text);
        engine::Assets::Override(SObj_Char::PATH, dir / "Char Config.json");
        EXPECT_EQ(SObj_Char::instance()->Count(), 0) << text;
        EXPECT_EQ(engine::Log::Count(engine::LogLevel::Error, message), 1) << text;
        EXPECT_EQ(Errors((dir / "Char Config.json").string()), 1) << "the error names the file: " << text;
        // Asks for the table again to show that a failed load is neither repeated nor reported a
        // second time.
        SObj_Char::instance();
        EXPECT_EQ(Errors("character config"), 1) << "reported once: " << text;
    }

    // The unbroken row must load, which shows that the cases above fail because of their one
    // changed field. Eight hex digits carry the alpha last: aa is 170, so alpha is 170 / 255,
    // about 0.667.
    engine::ResetAll();
    dir.Write("Char Config.json", R"({"listParms":[)" + good + "]}");
    engine::Assets::Override(SObj_Char::PATH, dir / "Char Config.json");
    _StructChar c = SObj_Char::instance()->GetChar("snake");
    EXPECT_FLOAT_EQ(c.bodyCol02.a, 0xaa / 255.0f);
    EXPECT_FLOAT_EQ(c.bodyCol01.r, 0x11 / 255.0f);
}

TEST_F(CharInfoTest, AMissingAssetIsReportedOnce) {
    // Nothing is written under this name, so the path leads to no file and the table stays empty.
    engine::Assets::Override(SObj_Char::PATH, dir / "none.json");
    EXPECT_EQ(SObj_Char::instance()->Count(), 0);
    EXPECT_EQ(Errors("character config Config/Char Config: no asset at"), 1);
}

}  // namespace
