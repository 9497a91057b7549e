#pragma once

#include <string>
#include <unordered_map>
#include <vector>

// Text -> number, enumerated in the order the entries were added (a table's ids and keys).
class TableIndex {
  public:
    // False (and nothing changes) when `name` is there already.
    bool Add(const std::string& name, int value) {
        if (!mValues.emplace(name, value).second) return false;
        mOrder.push_back(name);
        return true;
    }
    int Find(const std::string& name) const {
        auto it = mValues.find(name);
        return it == mValues.end() ? -1 : it->second;
    }
    void Clear() {
        mValues.clear();
        mOrder.clear();
    }
    int Count() const { return static_cast<int>(mOrder.size()); }
    const std::vector<std::string>& Names() const { return mOrder; }

  private:
    std::unordered_map<std::string, int> mValues;
    std::vector<std::string> mOrder;
};
