#pragma once

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/data/StaticJson.h"
#include "platform/Log.h"

// The models of a table, one per record id, in row order. The table owns them; their addresses stay valid for
// the table's life.
template <class M>
class ModelDict {
  public:
    M* Add(const std::string& id) {
        if (mById.count(id)) return nullptr;
        M& model = mModels.emplace_back(id);
        mById.emplace(id, &model);
        return &model;
    }
    M* Find(const std::string& id) const {
        auto it = mById.find(id);
        return it == mById.end() ? nullptr : it->second;
    }
    int Count() const { return static_cast<int>(mModels.size()); }
    auto begin() const { return mModels.begin(); }
    auto end() const { return mModels.end(); }

  private:
    std::deque<M> mModels;
    std::unordered_map<std::string, M*> mById;
};

// A table whose records are written in code: it declares its keys, its ids and the grid itself instead of
// reading an asset, and hands out one model of type M per record.
template <class T, class M>
class StaticCodeTable : public StaticJson<T> {
  public:
    using StaticJson<T>::ReadData;

    // The model of the record, or null when the table has no such id (nothing is logged).
    static M* GetModel(const std::string& templateId) { return T::instance()->dictModel.Find(templateId); }

    // Record id -> model, in row order.
    ModelDict<M> dictModel;

  protected:
    // Gives each id its row (its position) and its model.
    void _AddElement(const std::vector<std::string>& ids) {
        for (size_t i = 0; i < ids.size(); ++i) {
            if (!this->indexById.Add(ids[i], static_cast<int>(i)) || !dictModel.Add(ids[i])) {
                engine::Log::Error(StaticJson<T>::TableName() + ": the id " + ids[i] + " is declared twice");
            }
        }
    }

    // Fills the table from literal rows: each row is the record id followed by its fields in key order.
    void BuildRows(const std::vector<std::string>& keys, const std::vector<std::vector<std::string>>& rows) {
        this->_AddKeys(keys);
        std::vector<std::string> ids;
        typename StaticJson<T>::Grid grid;
        ids.reserve(rows.size());
        grid.reserve(rows.size());
        for (const auto& row : rows) {
            ids.push_back(row.empty() ? std::string() : row.front());
            std::vector<std::string> cells(row.empty() ? row.begin() : row.begin() + 1, row.end());
            cells.resize(keys.size());
            grid.push_back(std::move(cells));
        }
        _AddElement(ids);
        this->_DataArray(std::move(grid));
    }
};
