/*
 * Converts abilities to and from their names and answers what a character record cannot tell from
 * its own fields. The text comes from StaticLanguage under a key built from the ability's name,
 * while ownership and the table row are looked up by the record's name.
 */
#include "game/snake/CharInfo.h"

#include "game/data/StaticLanguage.h"
#include "game/data/StaticResChar.h"
#include "game/player/PlayerData.h"

namespace {
// AbilityFromName searches only this list, so an ability missing here cannot be read by name even
// if ToString knows it.
constexpr _StructChar::Ability kAbilities[] = {
    _StructChar::Ability::None,           _StructChar::Ability::CrossHairPlus,
    _StructChar::Ability::Attack,         _StructChar::Ability::LightningTime,
    _StructChar::Ability::CleaningEffect, _StructChar::Ability::MagnetTime,
    _StructChar::Ability::SkipSelf,
};
}  // namespace

const char* ToString(_StructChar::Ability ability) {
    switch (ability) {
        case _StructChar::Ability::None:
            return "None";
        case _StructChar::Ability::CrossHairPlus:
            return "CrossHairPlus";
        case _StructChar::Ability::Attack:
            return "Attack";
        case _StructChar::Ability::LightningTime:
            return "LightningTime";
        case _StructChar::Ability::CleaningEffect:
            return "CleaningEffect";
        case _StructChar::Ability::MagnetTime:
            return "MagnetTime";
        case _StructChar::Ability::SkipSelf:
            return "SkipSelf";
    }
    // Reached only by a value that is none of the enumerators.
    return "None";
}

std::optional<_StructChar::Ability> AbilityFromName(std::string_view name) {
    for (auto a : kAbilities)
        if (name == ToString(a)) return a;
    return std::nullopt;
}

std::string _StructChar::GetAbilityText() const {
    if (abilityType == Ability::None) return {};
    std::string text = StaticLanguage::GetTxt(std::string("ability_") + ToString(abilityType));
    const std::string placeholder = "<value>";
    const std::string value = std::to_string(abilityValue);
    // The search resumes behind the inserted number, so inserted text is not scanned again: with
    // value 5 and a match at 0, it goes on from 1.
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

bool _StructChar::IsUnlock() const {
    return PlayerData::instance()->IsUnlockChar(name);
}

ModelResChar* _StructChar::Model() const {
    return StaticResChar::GetModel(name);
}
