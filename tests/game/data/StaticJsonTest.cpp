/*
 * Checks how a JSON text becomes a table of text cells, and how the cells are read back by record
 * id and column key. Most tests fill a table of their own through Read, so neither the asset path
 * nor the singleton takes part; the later ones go through instance() and ModelBase after pointing
 * the asset at a temporary file. The logged messages belong to the expected results, so their
 * wording and their number matter as much as the values returned.
 */
#include "game/data/StaticJson.h"

#include <gtest/gtest.h>

#include "game/data/ModelBase.h"
#include "game/data/StaticRes.h"
#include "platform/Assets.h"
#include "support/TestWorld.h"

namespace {

// A table read from "Json/GoodsTable", which the tests point at a file of their own.
class GoodsTable : public StaticJson<GoodsTable> {
  public:
    void Init() override {
        ++inits;
        // Taken during loading: instance() must already give this object here, or an Init that
        // reads its own table would reach another one.
        selfSeenInInit = instance();
    }
    int inits = 0;
    GoodsTable* selfSeenInInit = nullptr;
};

class StaticJsonTest : public testing_support::TestWorld {
  protected:
    // A table filled from `json` alone, without the singleton.
    static std::unique_ptr<GoodsTable> Read(const std::string& json) {
        auto table = std::make_unique<GoodsTable>();
        table->ReadData(json);
        return table;
    }
    testing_support::TempDir dir;
};

// The first record sets the columns templateID, type and res. Each other record bends one rule:
// "-1" is left out of the ids, "100002" has its fields swapped, and "100003" has an empty cell and
// no third one.
const char* kGoods = R"({
  "100001": {"type": 2, "res": "Brick01"},
  "-1": {"type": 9, "res": "ignored"},
  "100002": {"res": "Food01", "type": 3},
  "100003": {"type": ""}
})";

TEST_F(StaticJsonTest, KeysComeFromTheFirstRecordAndValuesGoByPosition) {
    auto t = Read(kGoods);
    EXPECT_EQ(t->GetIdxByKey("templateID"), 0);
    EXPECT_EQ(t->GetIdxByKey("type"), 1);
    EXPECT_EQ(t->GetIdxByKey("res"), 2);
    EXPECT_EQ(t->GetInt("100001", "type"), 2);
    EXPECT_EQ(t->GetStr("100001", "res"), "Brick01");
    // The id itself is stored as a cell too, in column 0.
    EXPECT_EQ(t->GetStr("100001", "templateID"), "100001");
    // The second record lists "res" first: its first value still lands in the "type" column.
    EXPECT_EQ(t->GetStr("100002", "type"), "Food01");
    // The 3 is written second, so it lands under "res"; cells are kept as text and read back as
    // "3".
    EXPECT_EQ(t->GetStr("100002", "res"), "3");
}

TEST_F(StaticJsonTest, TheIgnoredRecordLeavesAnEmptyRowThatNoIdReaches) {
    auto t = Read(kGoods);
    EXPECT_EQ(t->allID(), (std::vector<std::string>{"100001", "100002", "100003"}));
    EXPECT_EQ(t->Count(), 3);
    ASSERT_EQ(t->_DataArray().size(), 4u);
    // Row 0 holds 100001, row 1 the ignored record and row 2 this one, while allID() has 100002 at
    // index 1. The two numberings must not be mixed.
    EXPECT_EQ(t->GetIdxByTemplateID("100002"), 2) << "row numbers count the ignored record";
    EXPECT_EQ(t->GetIdxByTemplateID("-1"), -1);
}

TEST_F(StaticJsonTest, EmptyAndAbsentCellsReadMinusOneWithoutAWarning) {
    auto t = Read(kGoods);
    // Drops whatever loading logged, so that the empty log at the end speaks for the reads alone.
    engine::Log::Clear();
    EXPECT_EQ(t->GetInt("100003", "type"), -1);
    EXPECT_EQ(t->GetInt("100003", "res"), -1)
        << "a record shorter than the first leaves its last cells absent";
    EXPECT_FLOAT_EQ(t->GetFloat("100003", "res"), -1.0f);
    EXPECT_EQ(t->GetStr("100003", "res"), "");
    EXPECT_TRUE(engine::Log::Entries().empty());
}

TEST_F(StaticJsonTest, MissingIdsAndKeysWarnAndYieldNeutralValues) {
    auto t = Read(kGoods);
    EXPECT_EQ(t->GetInt("100001", "colour"), -1);
    EXPECT_EQ(Warnings("GoodsTable-------get error,has't key: colour"), 1);
    EXPECT_FLOAT_EQ(t->GetFloat("999", "type"), -1.0f);
    EXPECT_EQ(t->GetStr("999", "type"), "");
    // The two reads of id 999 above each warn, which makes two.
    EXPECT_EQ(Warnings("GoodsTable-------get error,has't id: 999"), 2);
}

TEST_F(StaticJsonTest, ACellThatIsNoNumberIsReportedInsteadOfThrown) {
    auto t = Read(R"({"a": {"n": "12", "f": "1.5", "bad": "twelve"}})");
    EXPECT_EQ(t->GetInt("a", "n"), 12);
    EXPECT_FLOAT_EQ(t->GetFloat("a", "f"), 1.5f);
    // "1.5" is no whole number: it gives -1 and is not cut down to 1.
    EXPECT_EQ(t->GetInt("a", "f"), -1);
    EXPECT_EQ(t->GetInt("a", "bad"), -1);
    EXPECT_EQ(Errors("the field bad of a is no number: twelve"), 1);
}

TEST_F(StaticJsonTest, TextsWithoutARecordObjectLeaveTheTableEmpty) {
    for (const char* text : {"", "not json", "[1, 2]", "{}", R"({"a": 5})", "\"text\""}) {
        // Without this the errors of the earlier texts would add up, and the count of 1 would fail
        // from the second text on.
        engine::Log::Clear();
        auto t = Read(text);
        EXPECT_EQ(t->Count(), 0) << text;
        EXPECT_EQ(Errors(" obj or sub is null"), 1) << text;
    }
}

TEST_F(StaticJsonTest, ExtraFieldsOfALaterRecordAreDroppedWithAWarning) {
    auto t = Read(R"({"a": {"x": 1}, "b": {"x": 2, "y": 3}})");
    EXPECT_EQ(t->GetInt("b", "x"), 2);
    // The first record gives two columns, templateID and x, so y has no column to go to.
    EXPECT_EQ(t->_DataArray()[1].size(), 2u);
    EXPECT_EQ(Warnings("record b has more fields than the first record"), 1);
}

TEST_F(StaticJsonTest, PrintListsKeysThenEveryRow) {
    auto t = Read(R"({"a": {"x": 1, "y": "p"}, "b": {"x": 2, "y": "q"}})");
    EXPECT_EQ(t->Print(), "templateID x y \n0 :a 1 p \n1 :b 2 q ");
}

TEST_F(StaticJsonTest, TheSingletonLoadsItsAssetOnceAndIsItselfInsideInit) {
    dir.Write("goods.json", kGoods);
    // The redirect comes before the first instance(), because that call loads the asset and later
    // calls do not load it again.
    engine::Assets::Override("Json/GoodsTable", dir / "goods.json");
    GoodsTable* t = GoodsTable::instance();
    EXPECT_EQ(GoodsTable::instance(), t);
    EXPECT_EQ(t->inits, 1);
    EXPECT_EQ(t->selfSeenInInit, t);
    EXPECT_EQ(t->GetStr("100001", "res"), "Brick01");
    EXPECT_EQ(t->PrintText(), kGoods);
}

TEST_F(StaticJsonTest, AMissingAssetIsReportedAndTheTableStaysEmpty) {
    engine::Assets::Override("Json/GoodsTable", dir / "none.json");
    EXPECT_EQ(GoodsTable::instance()->Count(), 0);
    EXPECT_EQ(Errors("Json/GoodsTable   is null"), 1);
    EXPECT_EQ(GoodsTable::instance()->PrintText(), "");
}

TEST_F(StaticJsonTest, TheSharedScratchModelFollowsTheLastId) {
    dir.Write("goods.json", kGoods);
    engine::Assets::Override("Json/GoodsTable", dir / "goods.json");
    auto& a = ModelBase<GoodsTable>::GetData("100001");
    EXPECT_EQ(a["res"], "Brick01");
    auto& b = ModelBase<GoodsTable>::GetData("100002");
    // Both calls return the same object, so `a` now shows 100002. Code that needs two records at
    // once has to copy the values of the first before asking for the second.
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.templateID(), "100002");
    EXPECT_EQ(a.GetInt("res"), 3);
}

TEST_F(StaticJsonTest, TheResourceCatalogueLoadsFromItsAsset) {
    ASSERT_EQ(StaticRes::instance()->Count(), 7);
    ModelRes* door = StaticRes::GetModel("130001");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->resType(), ResType::Door);
    EXPECT_EQ(door->res(), "Door01");
    EXPECT_EQ(StaticRes::instance()->listModel.front().templateID(), "100001");

    // The pointer alone does not tell a miss from a hit, since it leads to a real record; the
    // logged error does.
    ModelRes* miss = StaticRes::GetModel("42");
    EXPECT_EQ(miss, &StaticRes::instance()->listModel.front()) << "a miss falls back to the first record";
    EXPECT_EQ(Errors("modlel is null id is 42"), 1);
}

}  // namespace
