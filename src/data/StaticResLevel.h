/*
 * Serves fifty generated level rows from a table built on the first lookup.
 */
#pragma once
// TEMPORARY STUB until the data branch lands.
#include <map>
#include <memory>
#include <string>
#include "board/LevelInfo.h"
class ModelResLevel {
public:
    explicit ModelResLevel(std::string id, std::string res) : mId(std::move(id)), mRes(std::move(res)) {}
    const std::string& templateID() const { return mId; }
    std::string res() const { return mRes; }
    std::shared_ptr<const ::LevelInfo> LevelInfo() const { return ::LevelInfo::Load("Levels/" + res()); }
    // True for ids 10, 20, 30, 40 and 50; std::stoi throws when an id does not start with a
    // number.
    bool IsLastLevel() const { return std::stoi(mId) % 10 == 0; }
private:
    std::string mId, mRes;
};
class StaticResLevel {
public:
    static ModelResLevel* GetModel(const std::string& id) {
        static std::map<std::string, ModelResLevel> rows;
        // Id "7" gets "Level7", which LevelInfo() loads as "Levels/Level7".
        if (rows.empty()) for (int i = 1; i <= 50; ++i) rows.emplace(std::to_string(i), ModelResLevel(std::to_string(i), "Level" + std::to_string(i)));
        auto it = rows.find(id);
        // Rows are never removed, so the pointer stays valid.
        return it == rows.end() ? nullptr : &it->second;
    }
};
