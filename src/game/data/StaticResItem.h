#pragma once

#include <string>

#include "game/data/ModelBase.h"
#include "game/data/StaticCodeTable.h"

class StaticResItem;

// A power-up item: names, icon, texts, and its strength and upgrade price per level. Its id is the item type
// number in decimal.
class ModelResItem : public ModelBase<StaticResItem> {
  public:
    static constexpr int MaxLevel = 5;

    using ModelBase::ModelBase;

    // The item's upgrade level from the profile (1 until first upgraded).
    int Level() const;
    // The strength at the current level.
    int Value() const;
    int Value1() const { return GetInt("value1"); }
    int Value2() const { return GetInt("value2"); }
    int Value3() const { return GetInt("value3"); }
    int Value4() const { return GetInt("value4"); }
    int Value5() const { return GetInt("value5"); }
    int Upgrade1() const { return GetInt("upgrade1"); }
    int Upgrade2() const { return GetInt("upgrade2"); }
    int Upgrade3() const { return GetInt("upgrade3"); }
    int Upgrade4() const { return GetInt("upgrade4"); }
    // The price of the next level; 0 once the item is at its last level.
    int UpgradeCoin() const;
    bool IsMaxLevel() const { return Level() > 4; }
    bool CanUpgrade() const { return Upgrade1() != 0; }
    bool CheckCanUpgrade(int coin) const;

    const std::string& NameCn() const { return GetStr("nameCn"); }
    const std::string& NameEn() const { return GetStr("nameEn"); }
    const std::string& Name() const;
    // The icon's picture name.
    const std::string& Res() const { return GetStr("res"); }
    const std::string& DescCn() const { return GetStr("descCn"); }
    const std::string& DescEn() const { return GetStr("descEn"); }
    // The description in the current language, the current strength in place of each line break.
    std::string Desc_Lan() const;
    const std::string& TakeDescCn() const { return GetStr("takeDescCn"); }
    const std::string& TakeDescEn() const { return GetStr("takeDescEn"); }
    // The pick-up text in the current language, the current strength in place of each "value".
    std::string TakeDesc() const { return GetTakeDesc(0); }
    // As TakeDesc, with the strength raised by `addValue`.
    std::string GetTakeDesc(int addValue) const;
};

// The power-up items in upgrade-panel order.
class StaticResItem : public StaticCodeTable<StaticResItem, ModelResItem> {
  public:
    using StaticCodeTable::ReadData;
    void ReadData() override;
};
