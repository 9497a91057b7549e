#pragma once

#include <optional>
#include <string>
#include <vector>

// A table text read into rows of cells. Row r is the record at position r of the root object; cell 0 holds
// its id and cells 1.. its field values as text, by position. A record named "-1" gives a row without an id.
struct JsonGrid {
    std::vector<std::string> keys;                // "templateID", then the first record's field names
    std::vector<std::optional<std::string>> ids;  // per row; empty for a skipped record
    std::vector<std::vector<std::string>> cells;  // rows x keys.size()
    std::vector<std::string> warnings;            // records that did not fit the first record's layout
};

// Nothing when the text is no JSON object (or nests too deep to be read) or its first member is no object.
std::optional<JsonGrid> ReadJsonGrid(const std::string& text);
