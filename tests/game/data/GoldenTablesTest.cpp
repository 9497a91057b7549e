#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "app/GameRun.h"
#include "game/data/StaticLanguage.h"
#include "game/data/StaticResChar.h"
#include "game/data/StaticResItem.h"
#include "game/data/StaticResLevel.h"
#include "game/data/StaticResMain.h"
#include "game/data/StaticResScene.h"
#include "platform/Assets.h"
#include "support/TestWorld.h"

namespace {

// The tables written in code, each compared cell by cell with its golden copy in tests/fixtures/golden/: a
// price, a text, a name or a level that changes shows here. After a change made on purpose, run the test
// with SNAKE_UPDATE_GOLDEN=1 to write the new copies, and look at their diff before committing them.
class GoldenTablesTest : public testing_support::TestWorld {};

// A cell on one line: line breaks inside a text are written as "\n".
std::string OneLine(const std::string& cell) {
    std::string out;
    for (char c : cell)
        out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

// Every record of a table in row order: its id, then each cell of its row.
template <class Table>
std::string Dump() {
    Table* table = Table::instance();
    std::string out = Table::TableName() + "\n";
    for (const std::string& id : table->allID()) {
        out += id + ":";
        for (const std::string& cell :
             table->_DataArray()[static_cast<size_t>(table->GetIdxByTemplateID(id))])
            out += " | " + OneLine(cell);
        out += "\n";
    }
    return out;
}

// The first line where the two texts differ, as "line N: golden ... / now ...".
std::string FirstDifference(const std::string& golden, const std::string& now) {
    std::istringstream a(golden), b(now);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, la));
        const bool moreB = static_cast<bool>(std::getline(b, lb));
        if (!moreA && !moreB) return "no difference";
        if (!moreA || !moreB || la != lb)
            return "line " + std::to_string(line) + ":\n  golden: " + (moreA ? la : "(ends)") +
                   "\n  now:    " + (moreB ? lb : "(ends)");
    }
}

}  // namespace

TEST_F(GoldenTablesTest, EveryTableWrittenInCodeMatchesItsGoldenCopy) {
    const std::pair<const char*, std::function<std::string()>> tables[] = {
        {"StaticResItem", Dump<StaticResItem>},   {"StaticResLevel", Dump<StaticResLevel>},
        {"StaticLanguage", Dump<StaticLanguage>}, {"StaticResChar", Dump<StaticResChar>},
        {"StaticResScene", Dump<StaticResScene>}, {"StaticResMain", Dump<StaticResMain>},
    };
    const bool update = std::getenv("SNAKE_UPDATE_GOLDEN") != nullptr;
    for (const auto& [name, dump] : tables) {
        const std::string file = testing_support::Fixture(std::string("golden/") + name + ".txt");
        const std::string now = dump();
        if (update) std::ofstream(file, std::ios::binary) << now;
        const std::string golden = engine::ReadFileText(file).value_or("");
        EXPECT_EQ(golden, now) << name << " differs from " << file << " at " << FirstDifference(golden, now);
    }
}
