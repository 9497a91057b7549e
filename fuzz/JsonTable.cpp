// A JSON table text: either no grid, or a grid whose every row has one cell per key, whose first key is the
// record id and whose rows carry their ids; a table filled from it answers every lookup without failing.

#include "FuzzSupport.h"
#include "game/data/JsonGrid.h"
#include "game/data/StaticJson.h"
#include "platform/Engine.h"

namespace {
// A table of its own, filled from the fuzzed text instead of an asset.
class FuzzTable : public StaticJson<FuzzTable> {
  public:
    using StaticJson::ReadData;
    void ReadData() override {}
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    engine::ResetAll();
    const std::string text = InputText(data, size);
    auto grid = ReadJsonGrid(text);
    if (!grid) return 0;
    Require(!grid->keys.empty() && grid->keys[0] == "templateID", "the first key is the record id");
    Require(grid->ids.size() == grid->cells.size(), "one id slot a row");
    for (size_t r = 0; r < grid->cells.size(); ++r) {
        Require(grid->cells[r].size() == grid->keys.size(), "one cell a key in every row");
        if (grid->ids[r]) Require(grid->cells[r][0] == *grid->ids[r], "a row's first cell is its id");
    }

    FuzzTable* table = FuzzTable::instance();
    table->ReadData(text);
    for (const auto& id : table->allID())
        for (size_t k = 0; k < grid->keys.size(); ++k) {
            table->GetValue(id, grid->keys[k]);
            table->GetInt(id, grid->keys[k]);
            table->GetFloat(id, grid->keys[k]);
        }
    return 0;
}
