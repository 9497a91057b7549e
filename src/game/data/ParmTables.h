#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/DataTable.h"

namespace QxTool {

struct ParmsInt {
    std::string name;
    int value = 0;
};
struct ParmsFloat {
    std::string name;
    float value = 0.0f;
};
struct ParmsString {
    std::string name;
    std::string value;
};

// A parameter table: rows of name and value, searched from the first row.
template <class Row, class Value>
class GlobalParmsTable : public DataTable<Row> {
  public:
    using DataTable<Row>::DataTable;

    bool Contains(const std::string& name) const {
        if (!this->Rows) return false;
        for (const auto& row : *this->Rows)
            if (row.name == name) return true;
        return false;
    }
    // The first row's value under `name`, or `missing`.
    Value Get(const std::string& name, Value missing) const {
        if (this->Rows)
            for (const auto& row : *this->Rows)
                if (row.name == name) return row.value;
        return missing;
    }
};

class Table_GlobalIntParms : public GlobalParmsTable<ParmsInt, int> {
  public:
    using GlobalParmsTable::GlobalParmsTable;
    int Get(const std::string& name) const { return GlobalParmsTable::Get(name, -1); }
};
class Table_GlobalFloatParms : public GlobalParmsTable<ParmsFloat, float> {
  public:
    using GlobalParmsTable::GlobalParmsTable;
    float Get(const std::string& name) const { return GlobalParmsTable::Get(name, -1.0f); }
};
class Table_GlobalStringParms : public GlobalParmsTable<ParmsString, std::string> {
  public:
    using GlobalParmsTable::GlobalParmsTable;
    std::string Get(const std::string& name) const { return GlobalParmsTable::Get(name, std::string()); }
};

// Marks a table field for the content editor with its row type; no run-time behaviour.
struct TableAttribute {
    const char* RowType = "";
};

// Parameter assets: one table each. `name` identifies the asset in content and in log lines.
struct IntParmsAsset {
    std::string name;
    Table_GlobalIntParms listParms;
};
struct FloatParmsAsset {
    std::string name;
    Table_GlobalFloatParms listParms;
};
struct StringParmsAsset {
    std::string name;
    Table_GlobalStringParms listParms;
};

}  // namespace QxTool
