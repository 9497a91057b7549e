#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "framework/TypeName.h"
#include "game/data/JsonGrid.h"
#include "game/data/TableIndex.h"
#include "game/data/TextNumber.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Statics.h"

// A read-only design table: a grid of texts, one row per record (found by its id) and one column per field
// (found by its key). Each concrete table derives from StaticJson of itself, so every table type has its own
// singleton, filled once on first use. By default a table loads the JSON text asset "Json/<table name>";
// tables built by code replace ReadData().
template <class T>
class StaticJson {
  public:
    using Grid = std::vector<std::vector<std::string>>;

    StaticJson() = default;
    virtual ~StaticJson() = default;
    StaticJson(const StaticJson&) = delete;
    StaticJson& operator=(const StaticJson&) = delete;

    // The table, created and filled on first use. Asking for it again while it is being filled (from ReadData
    // or Init) gives the table being filled; other threads wait until it is ready.
    static T* instance() {
        if (T* ready = Published().load(std::memory_order_acquire)) return ready;
        std::lock_guard<std::recursive_mutex> guard(LockHelper());
        std::unique_ptr<T>& owner = Owner();
        if (!owner) {
            ENGINE_REGISTER_STATIC_RESET([] {
                Published().store(nullptr, std::memory_order_release);
                Owner().reset();
            });
            owner = std::make_unique<T>();
            owner->ReadData();
            owner->Init();
            Published().store(owner.get(), std::memory_order_release);
        }
        return owner.get();
    }

    // The table's type name, which names its asset and opens its warnings.
    static const std::string& TableName() { return QxTool::ShortTypeName<T>(); }

    // Runs once after the grid is filled.
    virtual void Init() {}

    const Grid& _DataArray() const { return mDataArray; }
    void _DataArray(Grid grid) { mDataArray = std::move(grid); }

    // Every record id, in row order.
    const std::vector<std::string>& allID() const { return indexById.Names(); }
    int Count() const { return indexById.Count(); }

    int GetIdxByTemplateID(const std::string& id) const { return indexById.Find(id); }
    virtual int GetIdxByKey(const std::string& keyName) const { return indexByKey.Find(keyName); }

    virtual const std::string& GetStr(const std::string& id, const std::string& title) const {
        return GetValue(id, title);
    }
    // -1 for an empty cell; a cell that is no number logs an error and reads -1 as well.
    virtual int GetInt(const std::string& id, const std::string& title) const {
        const std::string& v = GetValue(id, title);
        if (v.empty()) return -1;
        if (auto n = ParseDecimalInt(v)) return *n;
        LogNoNumber(id, title, v);
        return -1;
    }
    virtual float GetFloat(const std::string& id, const std::string& title) const {
        const std::string& v = GetValue(id, title);
        if (v.empty()) return -1.0f;
        if (auto n = ParseDecimalFloat(v)) return *n;
        LogNoNumber(id, title, v);
        return -1.0f;
    }
    // The cell of record `id` and field `title`; the empty text (with a warning) when either is not there.
    virtual const std::string& GetValue(const std::string& id, const std::string& title) const {
        static const std::string kNone;
        int row = GetIdxByTemplateID(id);
        if (row < 0) {
            engine::Log::Warning(TableName() + "-------get error,has't id: " + id);
            return kNone;
        }
        int column = GetIdxByKey(title);
        if (column < 0) {
            engine::Log::Warning(TableName() + "-------get error,has't key: " + title);
            return kNone;
        }
        if (static_cast<size_t>(row) >= mDataArray.size()) return kNone;
        const auto& cells = mDataArray[static_cast<size_t>(row)];
        return static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)] : kNone;
    }

    virtual void ReadData() {
        const std::string path = AssetPath();
        auto text = engine::Assets::LoadText(path);
        if (!text) {
            engine::Log::Error(path + "   is null");
            return;
        }
        ReadData(*text);
    }

    virtual void ReadData(const std::string& json) {
        auto grid = ReadJsonGrid(json);
        if (!grid) {
            engine::Log::Error(" obj or sub is null");
            return;
        }
        for (const auto& w : grid->warnings)
            engine::Log::Warning(TableName() + ": " + w);
        indexByKey.Clear();
        for (size_t k = 0; k < grid->keys.size(); ++k)
            indexByKey.Add(grid->keys[k], static_cast<int>(k));
        mDataArray = std::move(grid->cells);
        indexById.Clear();
        for (size_t r = 0; r < grid->ids.size(); ++r)
            if (grid->ids[r]) indexById.Add(*grid->ids[r], static_cast<int>(r));
    }

    // A debug dump of keys and rows, also written to the log.
    virtual std::string Print() const {
        std::string out;
        // Appended piece by piece: joining temporaries here trips a false -Wrestrict in GCC 12.
        for (const auto& key : indexByKey.Names()) {
            out += key;
            out += ' ';
        }
        for (size_t r = 0; r < mDataArray.size(); ++r) {
            out += '\n';
            out += std::to_string(r);
            out += " :";
            for (const auto& cell : mDataArray[r]) {
                out += cell;
                out += ' ';
            }
        }
        engine::Log::Info(out);
        return out;
    }

    // The raw text of the table's asset, also written to the log; empty when there is none.
    std::string PrintText() const {
        auto text = engine::Assets::LoadText(AssetPath());
        if (!text) return {};
        engine::Log::Info(*text);
        return *text;
    }

    static std::string AssetPath() { return "Json/" + TableName(); }

  protected:
    // Adds each key with its position (0, 1, 2, ...).
    void _AddKeys(const std::vector<std::string>& keys) {
        for (size_t i = 0; i < keys.size(); ++i) {
            if (!indexByKey.Add(keys[i], static_cast<int>(i)))
                engine::Log::Error(TableName() + ": the key " + keys[i] + " is declared twice");
        }
    }

    TableIndex indexById;
    TableIndex indexByKey;

  private:
    void LogNoNumber(const std::string& id, const std::string& title, const std::string& value) const {
        engine::Log::Error(TableName() + ": the field " + title + " of " + id + " is no number: " + value);
    }

    static std::atomic<T*>& Published() {
        static std::atomic<T*> ready{nullptr};
        return ready;
    }
    static std::unique_ptr<T>& Owner() {
        static std::unique_ptr<T> owner;
        return owner;
    }
    static std::recursive_mutex& LockHelper() {
        static std::recursive_mutex lock;
        return lock;
    }

    Grid mDataArray;
};
