#pragma once

#include <string>

#include "game/data/ModelBase.h"
#include "game/data/StaticCodeTable.h"
#include "game/snake/CharInfo.h"

class StaticResChar;

// A playable character's names. Its id is the character name used by the character configuration and the
// profile.
class ModelResChar : public ModelBase<StaticResChar> {
  public:
    using ModelBase::ModelBase;

    const std::string& NameCn() const { return GetStr("nameCn"); }
    const std::string& NameEn() const { return GetStr("nameEn"); }
    // The name in the current language.
    const std::string& Name() const;
    // The character's configuration row of the same id.
    _StructChar InfoData() const;
    // Whether the player has bought the character.
    bool IsUnlock() const;
};

// The character names, one record per playable character.
class StaticResChar : public StaticCodeTable<StaticResChar, ModelResChar> {
  public:
    using StaticCodeTable::ReadData;
    void ReadData() override;
};
