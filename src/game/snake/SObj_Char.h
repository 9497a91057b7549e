#pragma once

#include <optional>
#include <string>

#include "game/snake/CharInfo.h"

// The character content asset "Config/Char Config": every playable character's record, in content order.
class SObj_Char {
  public:
    static constexpr const char* PATH = "Config/Char Config";

    TableChar listParms;

    // The asset, loaded on first use. A missing or broken asset gives one error line naming the file and the
    // field, and an empty table.
    static SObj_Char* instance();
    // Reads the asset now (the game does so at start) and keeps it; false with `error` naming the file and
    // the field when it is missing or broken (the table is then empty).
    static bool Load(std::string& error);
    // The record of the profile's current character (what the snake controller plays with).
    static _StructChar GetCurrent();

    // The first record named `name` (exact); an empty record with the error line "Don't find char :<name>"
    // when there is none.
    _StructChar GetChar(const std::string& name) const;
    // Record `index` of the table; an empty record (with an error line) outside it.
    _StructChar GetCharByIndex(int index) const;
    int Count() const { return listParms.Count(); }

    // Reads the asset's stored form; nothing (with `error` naming `source` and the field) when it is broken.
    static std::optional<TableChar> Parse(const std::string& text, const std::string& source,
                                          std::string& error);
};
