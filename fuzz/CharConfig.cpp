// The character configuration: refused with an error naming the file, or accepted with unique names and
// every number in the range the game can use; written out again, the records read back the same.

#include <nlohmann/json.hpp>
#include <set>

#include "FuzzSupport.h"
#include "game/snake/SObj_Char.h"

namespace {
// The colour as "#rrggbbaa", two hex digits a channel. Channels must lie in 0 to 1: a larger or
// negative one would print more than two digits.
std::string Hex(engine::Color c) {
    // Adding 0.5 before the cast rounds to the nearest step, as the cast alone cuts off: 0.5 gives
    // 127.5 + 0.5 = 128, written "80".
    auto byte = [](float v) { return static_cast<int>(v * 255.0f + 0.5f); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

// One record under the keys the reader takes, with colours and the ability type turned back into
// text. A new field has to be added both here and in Same, or its round trip goes unchecked.
nlohmann::ordered_json Write(const _StructChar& c) {
    return {{"name", c.name},
            {"bodyLength", c.bodyLength},
            {"price", c.price},
            {"head", c.head},
            {"body", c.body},
            {"bodySize", c.bodySize},
            {"bodyCol01", Hex(c.bodyCol01)},
            {"bodyCol02", Hex(c.bodyCol02)},
            {"egg", c.egg},
            {"sound", c.sound},
            {"abilityType", ToString(c.abilityType)},
            {"abilityValue", c.abilityValue}};
}

// Colours are compared through Hex, so float differences that round to the same 8-bit step don't
// count; the other fields must match exactly.
bool Same(const _StructChar& a, const _StructChar& b) {
    return a.name == b.name && a.bodyLength == b.bodyLength && a.price == b.price && a.head == b.head &&
           a.body == b.body && a.bodySize == b.bodySize && Hex(a.bodyCol01) == Hex(b.bodyCol01) &&
           Hex(a.bodyCol02) == Hex(b.bodyCol02) && a.egg == b.egg && a.sound == b.sound &&
           a.abilityType == b.abilityType && a.abilityValue == b.abilityValue;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto table = SObj_Char::Parse(InputText(data, size), kSource, error);
    if (!table) {
        Require(StartsWith(error, std::string("character config ") + kSource + ": "),
                "a refused config names its file: " + error);
        return 0;
    }
    std::set<std::string> names;
    // Made an array from the start, so that a table without rows is written as [] and not as null.
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    Require(table->Count() <= 1000, "at most 1000 characters");
    for (const auto& c : *table->rows()) {
        // insert().second is false when the name is already in the set, which is how a duplicate
        // shows.
        Require(!c.name.empty() && names.insert(c.name).second, "names are unique and not empty");
        Require(c.bodyLength >= 0 && c.bodyLength <= 1000, "the body length is in range");
        Require(c.price >= 0 && c.price <= 1000000000, "the price is in range");
        Require(c.bodySize >= 1 && c.bodySize <= 512, "the body size is in range");
        Require(c.abilityValue >= 0 && c.abilityValue <= 100, "the ability value is in range");
        rows.push_back(Write(c));
    }
    const nlohmann::ordered_json written = {{"listParms", rows}};
    auto again = SObj_Char::Parse(written.dump(), kSource, error);
    // The counts must agree before the loop below, which uses one index for both tables.
    Require(again.has_value() && again->Count() == table->Count(),
            "written out, the config is accepted: " + error);
    for (int i = 0; i < table->Count(); ++i)
        Require(Same((*table)[i], (*again)[i]), "a character reads back the same");
    return 0;
}
