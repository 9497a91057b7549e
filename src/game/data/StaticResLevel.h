#pragma once

#include <memory>
#include <string>

#include "game/board/LevelInfo.h"
#include "game/data/ModelBase.h"
#include "game/data/StaticCodeTable.h"

class StaticResLevel;

// One level: its id is the level number 1 to 50 (small level s of big level b is s + 10 x (b - 1)); "res"
// names its asset below "Levels/".
class ModelResLevel : public ModelBase<StaticResLevel> {
  public:
    using ModelBase::ModelBase;

    const std::string& Res() const { return GetStr("res"); }
    // The same field as Res(), under the name the flow and the command line use.
    const std::string& res() const { return Res(); }
    // The last small level of its big level (the id is a multiple of 10).
    bool IsLastLevel() const;
    // The path of the level asset: "Levels/" followed by the row's "res".
    std::string AssetPath() const { return "Levels/" + Res(); }
    // The level asset, loaded on each call; null (with an error line) when it is missing or broken.
    std::shared_ptr<const ::LevelInfo> LevelInfo() const;
};

// The fifty levels, in the table's own row order.
class StaticResLevel : public StaticCodeTable<StaticResLevel, ModelResLevel> {
  public:
    using StaticCodeTable::ReadData;
    void ReadData() override;
};
