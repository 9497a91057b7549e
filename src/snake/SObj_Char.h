/*
 * Describes a character as plain data with one ability at most, and supplies the current one as a
 * fresh value on each call, so changing it affects no other caller.
 */
#pragma once
// TEMPORARY STUB until the data branch lands.
#include <string>
#include "platform/Math.h"
struct _StructChar {
    enum class Ability {
        None = 0,
        CrossHairPlus = 1,
        Attack = 2,
        LightningTime = 3,
        CleaningEffect = 4,
        MagnetTime = 5,
        SkipSelf = 6
    };
    std::string name;
    int bodyLength = 0;
    int price = 0;
    std::string head, body, egg;
    int bodySize = 0;
    engine::Color bodyCol01, bodyCol02;
    std::string sound;
    Ability abilityType = Ability::None;
    int abilityValue = 0;
    // `abilityValue` is shared by the abilities, so each getter checks the type first: with Attack
    // and 3, GetAttack gives 3 and GetMagnetTime 0.
    int GetAttack() const { return abilityType == Ability::Attack ? abilityValue : 0; }
    int GetCrossHairCount() const { return abilityType == Ability::CrossHairPlus ? abilityValue : 0; }
    int GetLightningTime() const { return abilityType == Ability::LightningTime ? abilityValue : 0; }
    int GetCleaningEffect() const { return abilityType == Ability::CleaningEffect ? abilityValue : 0; }
    int GetMagnetTime() const { return abilityType == Ability::MagnetTime ? abilityValue : 0; }
};
class SObj_Char {
  public:
    static _StructChar GetCurrent() {
        _StructChar c;
        // Fields not set here keep their defaults; the ability stays None, so the ability getters
        // return 0.
        c.name = "snake";
        c.bodySize = 100;
        c.head = "char_snake_head";
        c.body = "char_snake_body";
        c.bodyCol01 = engine::Color(0.4f, 0.8f, 0.3f);
        c.bodyCol02 = engine::Color(0.3f, 0.7f, 0.25f);
        return c;
    }
};
