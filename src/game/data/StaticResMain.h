#pragma once

#include <string>

#include "game/data/ModelBase.h"
#include "game/data/StaticCodeTable.h"

class StaticResMain;

// One element kind of the catalogue: its ResType number and its picture name.
class ModelResMain : public ModelBase<StaticResMain> {
  public:
    using ModelBase::ModelBase;

    int Type() const { return GetInt("type"); }
    const std::string& Res() const { return GetStr("res"); }
};

// The catalogue of element kinds and their pictures.
class StaticResMain : public StaticCodeTable<StaticResMain, ModelResMain> {
  public:
    using StaticCodeTable::ReadData;
    void ReadData() override;
};
