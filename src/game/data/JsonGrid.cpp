/*
 * Turns a JSON object of records into a rectangular grid of texts. The first record alone fixes
 * the columns; later records are laid under them by position, so their own field names are
 * ignored. Rows and ids grow in step, one entry per record, so one row number fits both.
 */
#include "game/data/JsonGrid.h"

#include <nlohmann/json.hpp>

#include "platform/JsonText.h"

namespace {
using nlohmann::ordered_json;

// Numbers and texts both read as their text; a null reads as no value.
std::string CellText(const ordered_json& v) {
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return {};
    return v.dump();
}
}  // namespace

std::optional<JsonGrid> ReadJsonGrid(const std::string& text) {
    std::string why;
    // Positions matter here: ordered_json keeps members in file order, while the plain json type
    // would sort them by name and shift rows and columns.
    std::optional<ordered_json> parsed = engine::ParseJson(text, why);
    if (!parsed) return std::nullopt;
    const ordered_json& root = *parsed;
    if (!root.is_object() || root.empty() || !root.begin()->is_object()) return std::nullopt;

    JsonGrid grid;
    grid.keys.push_back("templateID");
    for (const auto& [name, value] : root.begin()->items()) {
        (void)value;
        grid.keys.push_back(name);
    }
    const size_t columns = grid.keys.size();
    for (const auto& [id, record] : root.items()) {
        grid.cells.emplace_back(columns);
        // The row is kept although it has no id, so later records keep their position: in "a",
        // "-1", "b" the last one stays row 2.
        if (id == "-1") {
            grid.ids.emplace_back();
            continue;
        }
        grid.ids.emplace_back(id);
        auto& row = grid.cells.back();
        row[0] = id;
        if (!record.is_object()) {
            grid.warnings.push_back("record " + id + " is not an object; its fields stay empty");
            continue;
        }
        size_t k = 1;
        for (const auto& [name, value] : record.items()) {
            (void)name;
            if (k >= columns) {
                grid.warnings.push_back("record " + id +
                                        " has more fields than the first record; the rest is ignored");
                break;
            }
            row[k++] = CellText(value);
        }
    }
    return grid;
}
