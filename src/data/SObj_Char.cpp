/*
 * Loads the character table from a JSON asset on first use and hands out copies of its records by
 * name, by index or for the player's current character. instance() fills the slot, reads the text
 * and passes it to Parse, which checks each row through Reader and returns either the full table
 * or an error for the first fault. One bad field therefore rejects the whole file, and lookups
 * then log and return a default record. The instance stays in Slot() until the static reset.
 */
#include "data/SObj_Char.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "data/IPlayerProgress.h"
#include "framework/Port.h"
#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/Statics.h"

namespace {
using nlohmann::json;

// Checks one field at a time. Both members are references, so the source text and the error text
// must outlive the Reader.
struct Reader {
    const std::string& source;
    std::string& error;

    bool Fail(const std::string& field, const std::string& what) {
        error = "character config " + source + ": field \"" + field + "\" " + what;
        return false;
    }

    const json* Find(const json& obj, const char* key, const std::string& path) {
        auto it = obj.find(key);
        if (it == obj.end()) {
            Fail(path + key, "is missing");
            return nullptr;
        }
        // Points into the parsed document, so it is valid only while that document lives
        // unchanged.
        return &*it;
    }

    bool Int(const json& obj, const char* key, const std::string& path, int min, int32_t& out) {
        const json* v = Find(obj, key, path);
        if (!v) return false;
        // A number written as 3.0 is parsed as floating point and refused, though its value is
        // whole.
        if (!v->is_number_integer()) return Fail(path + key, "must be an integer");
        auto n = v->get<int64_t>();
        // The range is tested on 64 bits before narrowing, so 2147483648 is refused here instead
        // of turning into another number in the cast.
        if (n < min || n > INT32_MAX)
            return Fail(path + key, "must lie from " + std::to_string(min) + " to 2147483647");
        out = static_cast<int32_t>(n);
        return true;
    }

    bool Text(const json& obj, const char* key, const std::string& path, std::string& out) {
        const json* v = Find(obj, key, path);
        if (!v) return false;
        if (!v->is_string()) return Fail(path + key, "must be a text");
        out = v->get<std::string>();
        if (out.empty()) return Fail(path + key, "must not be empty");
        return true;
    }

    bool Colour(const json& obj, const char* key, const std::string& path, engine::Color& out) {
        const json* v = Find(obj, key, path);
        if (!v) return false;
        if (!v->is_string() || !engine::Color::FromHex(v->get<std::string>(), out))
            return Fail(path + key, "must be a colour text \"#rrggbb\" or \"#rrggbbaa\"");
        return true;
    }

    bool Ability(const json& obj, const std::string& path, _StructChar::Ability& out) {
        const json* v = Find(obj, "abilityType", path);
        if (!v) return false;
        auto ability = v->is_string() ? AbilityFromName(v->get<std::string>()) : std::nullopt;
        if (!ability)
            return Fail(
                path + "abilityType",
                "must be one of None, CrossHairPlus, Attack, LightningTime, CleaningEffect, MagnetTime, "
                "SkipSelf");
        out = *ability;
        return true;
    }
};

std::unique_ptr<SObj_Char>& Slot() {
    static std::unique_ptr<SObj_Char> slot;
    ENGINE_REGISTER_STATIC_RESET([] { Slot().reset(); });
    return slot;
}
}  // namespace

std::optional<TableChar> SObj_Char::Parse(const std::string& text, const std::string& source,
                                          std::string& error) {
    // With exceptions switched off, bad text comes back as a discarded value, which the next test
    // catches.
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "character config " + source + ": the text is not JSON";
        return std::nullopt;
    }
    Reader r{source, error};
    if (!root.is_object()) {
        r.Fail("listParms", "is missing (the text is not a JSON object)");
        return std::nullopt;
    }
    auto list = root.find("listParms");
    if (list == root.end()) {
        r.Fail("listParms", "is missing");
        return std::nullopt;
    }
    if (!list->is_array()) {
        r.Fail("listParms", "must be an array");
        return std::nullopt;
    }
    auto rows = std::make_shared<std::vector<_StructChar>>();
    std::set<std::string> names;
    for (size_t i = 0; i < list->size(); ++i) {
        const json& e = (*list)[i];
        // Index 2 gives "listParms[2].", so a bad price is reported as "listParms[2].price"; an
        // error about the row itself drops the final dot.
        const std::string path = "listParms[" + std::to_string(i) + "].";
        if (!e.is_object()) {
            r.Fail(path.substr(0, path.size() - 1), "must be an object");
            return std::nullopt;
        }
        _StructChar c;
        // The chain stops at the first failing check, so error keeps that field's message and the
        // partly filled c is dropped.
        if (!r.Text(e, "name", path, c.name) || !r.Int(e, "bodyLength", path, 0, c.bodyLength) ||
            !r.Int(e, "price", path, 0, c.price) || !r.Text(e, "head", path, c.head) ||
            !r.Text(e, "body", path, c.body) || !r.Int(e, "bodySize", path, 1, c.bodySize) ||
            !r.Colour(e, "bodyCol01", path, c.bodyCol01) || !r.Colour(e, "bodyCol02", path, c.bodyCol02) ||
            !r.Text(e, "egg", path, c.egg) || !r.Text(e, "sound", path, c.sound) ||
            !r.Ability(e, path, c.abilityType) || !r.Int(e, "abilityValue", path, 0, c.abilityValue))
            return std::nullopt;
        // Names must be unique because GetChar returns the first match. The set takes its own copy
        // of the name before c is moved from below.
        if (!names.insert(c.name).second) {
            r.Fail(path + "name", "repeats the name " + c.name);
            return std::nullopt;
        }
        rows->push_back(std::move(c));
    }
    return TableChar(rows);
}

SObj_Char* SObj_Char::instance() {
    std::unique_ptr<SObj_Char>& slot = Slot();
    if (slot) return slot.get();
    // Filling the slot before loading means a failed load still leaves an instance, so later calls
    // neither retry nor log again.
    slot = std::make_unique<SObj_Char>();
    // A broken asset is reported once; the game then plays with empty records.
    slot->listParms = TableChar(std::make_shared<std::vector<_StructChar>>());
    std::string error;
    auto text = engine::Assets::LoadText(PATH, &error);
    if (!text) {
        engine::Log::Error(std::string("character config ") + PATH + ": " + error);
        return slot.get();
    }
    auto file = engine::Assets::Resolve(PATH);
    auto table = Parse(*text, file ? file->string() : std::string(PATH), error);
    if (!table) {
        engine::Log::Error(error);
        return slot.get();
    }
    slot->listParms = std::move(*table);
    return slot.get();
}

_StructChar SObj_Char::GetCurrent() {
    IPlayerProgress* player = QxTool::Port<IPlayerProgress>::Get();
    // With no player the name is empty; Parse refuses empty names, so GetChar then logs and
    // returns a default record.
    return instance()->GetChar(player ? player->CurCharName() : std::string());
}

_StructChar SObj_Char::GetChar(const std::string& name) const {
    if (listParms.rows())
        for (const auto& c : *listParms.rows())
            if (c.name == name) return c;
    engine::Log::Error("Don't find char :" + name);
    return {};
}

_StructChar SObj_Char::GetCharByIndex(int index) const {
    // The table's operator[] checks its index only by assert, so the range is tested here. With 3
    // rows, 0 to 2 pass; an empty table refuses every index.
    if (index < 0 || index >= listParms.Count()) {
        engine::Log::Error("SObj_Char: no character at index " + std::to_string(index) + " of " +
                           std::to_string(listParms.Count()));
        return {};
    }
    return listParms[index];
}
