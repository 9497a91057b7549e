#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/DataTable.h"
#include "platform/Math.h"

class ModelResChar;

// A playable character: pictures and colours, start length bonus, price, sound and its one ability. A record
// that was not found is all empty (no pictures, numbers 0, clear colours, no ability).
struct _StructChar {
    enum class Ability : int32_t {
        None = 0,
        CrossHairPlus = 1,   // a crosshair item releases more crosshairs
        Attack = 2,          // each brick hit deals more damage
        LightningTime = 3,   // lightning lasts longer (seconds)
        CleaningEffect = 4,  // a global crash deals more damage to every brick
        MagnetTime = 5,      // magnet lasts longer (seconds)
        SkipSelf = 6,        // only its text
    };

    std::string name;
    int32_t bodyLength = 0;
    int32_t price = 0;
    std::string head;  // picture names
    std::string body;
    int32_t bodySize = 0;  // board units; a cell is 128
    engine::Color bodyCol01 = engine::Color::Clear();
    engine::Color bodyCol02 = engine::Color::Clear();
    std::string egg;
    std::string sound;
    Ability abilityType = Ability::None;
    int32_t abilityValue = 0;

    int GetAttack() const { return abilityType == Ability::Attack ? abilityValue : 0; }
    int GetCrossHairCount() const { return abilityType == Ability::CrossHairPlus ? abilityValue : 0; }
    int GetLightningTime() const { return abilityType == Ability::LightningTime ? abilityValue : 0; }
    int GetCleaningEffect() const { return abilityType == Ability::CleaningEffect ? abilityValue : 0; }
    int GetMagnetTime() const { return abilityType == Ability::MagnetTime ? abilityValue : 0; }
    // The ability's description in the current language with the value filled in; empty for None.
    std::string GetAbilityText() const;
    // Whether the player has bought the character.
    bool IsUnlock() const;
    // The character's row of the character table, or null.
    ModelResChar* Model() const;
};

const char* ToString(_StructChar::Ability ability);
std::optional<_StructChar::Ability> AbilityFromName(std::string_view name);

// The character records in content order.
class TableChar : public QxTool::DataTable<_StructChar> {
  public:
    using DataTable::DataTable;
};
