#pragma once

#include "game/data/ModelBase.h"
#include "game/data/StaticCodeTable.h"

class StaticResScene;

// A level group (big level), id "1" to "5", with the total star count that opens it.
class ModelResScene : public ModelBase<StaticResScene> {
  public:
    using ModelBase::ModelBase;

    int Unlock() const { return GetInt("unlock"); }
    // The player's stars over all levels reach Unlock().
    bool IsUnlock() const;
};

// The five level groups.
class StaticResScene : public StaticCodeTable<StaticResScene, ModelResScene> {
  public:
    using StaticCodeTable::ReadData;
    void ReadData() override;
};
