#pragma once

#include <cassert>
#include <memory>
#include <vector>

namespace QxTool {

// A table of plain rows in content order. A table may have no row array at all (it then tests false).
// Conversions to and from a row array share the array; they do not copy it.
template <class T>
class DataTable {
  public:
    DataTable() = default;
    // Wraps `rows` (shared, not copied).
    explicit DataTable(std::shared_ptr<std::vector<T>> rows) : Rows(std::move(rows)) {}
    static DataTable FromRows(std::shared_ptr<std::vector<T>> rows) { return DataTable(std::move(rows)); }

    int Count() const { return Rows ? static_cast<int>(Rows->size()) : 0; }
    explicit operator bool() const { return Rows != nullptr; }
    // The row array itself.
    const std::shared_ptr<std::vector<T>>& rows() const { return Rows; }

    // Reading yields a copy of the row; the index must lie in [0, Count).
    T operator[](int i) const {
        assert(Rows && i >= 0 && i < Count());
        return (*Rows)[static_cast<size_t>(i)];
    }
    void Set(int i, const T& row) {
        assert(Rows && i >= 0 && i < Count());
        (*Rows)[static_cast<size_t>(i)] = row;
    }

    std::shared_ptr<std::vector<T>> Rows;
};

}  // namespace QxTool
