/*
 * Loads the character table from its JSON asset, keeps it in a single shared object and hands out
 * copies of its records. The first call of instance() runs Load, which reads the text and passes
 * it to Parse for checking row by row. If the reader holds an error, Parse returns no table and
 * the shared object keeps an empty one. Lookups that find nothing log an error and return a
 * default record, so callers get a usable value either way.
 */
#include "game/snake/SObj_Char.h"

#include <memory>
#include <set>
#include <vector>

#include "game/player/PlayerData.h"
#include "platform/Assets.h"
#include "platform/JsonReader.h"
#include "platform/Log.h"
#include "platform/Statics.h"

namespace {
bool ReadColour(const engine::JsonValue& v, engine::Color& out) {
    if (!v.Exists()) return false;
    if (!v.node()->is_string() || !engine::Color::FromHex(v.node()->get<std::string>(), out))
        return v.Fail("must be a colour text \"#rrggbb\" or \"#rrggbbaa\"");
    return true;
}

bool ReadAbility(const engine::JsonValue& v, _StructChar::Ability& out) {
    if (!v.Exists()) return false;
    auto ability = v.node()->is_string() ? AbilityFromName(v.node()->get<std::string>()) : std::nullopt;
    if (!ability)
        return v.Fail(
            "must be one of None, CrossHairPlus, Attack, LightningTime, CleaningEffect, MagnetTime, "
            "SkipSelf");
    out = *ability;
    return true;
}

// What the game can use: a start bonus of segments, a price in coins, a segment size in board units (a cell
// is 128), and an ability value (crosshairs released, extra damage, seconds) that keeps every loop short.
constexpr int kMaxBodyLength = 1000;
// Two prices at this limit still add up within 32 bits: 2,000,000,000 against a maximum of
// 2,147,483,647.
constexpr int kMaxPrice = 1000000000;
constexpr int kMaxBodySize = 512;
constexpr int kMaxAbilityValue = 100;
constexpr size_t kMaxCharacters = 1000;

bool ReadChar(const engine::JsonValue& e, _StructChar& c) {
    // The chain stops at the first field that fails, leaving the later ones at their defaults; the
    // caller drops such a record. A price of 0 is accepted, a bodySize of 0 is not.
    return e.Object() && e["name"].Name(c.name) && e["bodyLength"].Int(c.bodyLength, 0, kMaxBodyLength) &&
           e["price"].Int(c.price, 0, kMaxPrice) && e["head"].Name(c.head) && e["body"].Name(c.body) &&
           e["bodySize"].Int(c.bodySize, 1, kMaxBodySize) && ReadColour(e["bodyCol01"], c.bodyCol01) &&
           ReadColour(e["bodyCol02"], c.bodyCol02) && e["egg"].Name(c.egg) && e["sound"].Name(c.sound) &&
           ReadAbility(e["abilityType"], c.abilityType) &&
           e["abilityValue"].Int(c.abilityValue, 0, kMaxAbilityValue);
}

// Owns the one shared object. The reset callback empties it, after which the next instance() loads
// again. Load replaces the object too, so a pointer from instance() must not be kept across
// either.
std::unique_ptr<SObj_Char>& Slot() {
    static std::unique_ptr<SObj_Char> slot;
    ENGINE_REGISTER_STATIC_RESET([] { Slot().reset(); });
    return slot;
}
}  // namespace

std::optional<TableChar> SObj_Char::Parse(const std::string& text, const std::string& source,
                                          std::string& error) {
    engine::JsonReader reader("character config", source);
    auto rows = std::make_shared<std::vector<_StructChar>>();
    size_t n = 0;
    if (reader.Parse(text) && reader.root()["listParms"].Array(n, 0, kMaxCharacters)) {
        const engine::JsonValue list = reader.root()["listParms"];
        std::set<std::string> names;
        for (size_t i = 0; i < n; ++i) {
            _StructChar c;
            if (!ReadChar(list[i], c)) break;
            // GetChar returns the first match, so a second record of the same name could never be
            // reached by name.
            if (!names.insert(c.name).second) {
                list[i]["name"].Fail("repeats the name " + c.name);
                break;
            }
            rows->push_back(std::move(c));
        }
    }
    // The breaks above only leave the loop; this test turns a recorded error into a failure and
    // discards the rows read so far.
    if (!reader.ok()) {
        error = reader.error();
        return std::nullopt;
    }
    return TableChar(rows);
}

bool SObj_Char::Load(std::string& error) {
    std::unique_ptr<SObj_Char>& slot = Slot();
    // The empty table is in place before anything can fail, so each early return below leaves a
    // valid object. A failed reload therefore also drops the table held before.
    slot = std::make_unique<SObj_Char>();
    slot->listParms = TableChar(std::make_shared<std::vector<_StructChar>>());
    auto text = engine::Assets::LoadText(PATH, &error);
    if (!text) {
        error = std::string("character config ") + PATH + ": " + error;
        return false;
    }
    // The resolved path serves only to name the source in error messages, with PATH standing in
    // when there is none.
    auto file = engine::Assets::Resolve(PATH);
    auto table = Parse(*text, file ? file->string() : std::string(PATH), error);
    if (!table) return false;
    slot->listParms = std::move(*table);
    return true;
}

SObj_Char* SObj_Char::instance() {
    std::unique_ptr<SObj_Char>& slot = Slot();
    // Load fills the slot even when it fails, so a broken asset is not read again on every call.
    if (slot) return slot.get();
    // A broken asset is reported once; the game then plays with empty records.
    if (std::string error; !Load(error)) engine::Log::Error(error);
    return slot.get();
}

_StructChar SObj_Char::GetCurrent() {
    return instance()->GetChar(PlayerData::instance()->CurCharName());
}

_StructChar SObj_Char::GetChar(const std::string& name) const {
    if (listParms.rows())
        for (const auto& c : *listParms.rows())
            if (c.name == name) return c;
    engine::Log::Error("Don't find char :" + name);
    return {};
}

_StructChar SObj_Char::GetCharByIndex(int index) const {
    // With 3 records, 0 to 2 are valid; -1 and 3 give the empty record.
    if (index < 0 || index >= listParms.Count()) {
        engine::Log::Error("SObj_Char: no character at index " + std::to_string(index) + " of " +
                           std::to_string(listParms.Count()));
        return {};
    }
    return listParms[index];
}
