/*
 * Writes name and value pairs as one flat JSON object and reads such a text back into a map. The
 * writer sends each name and value through AppendJsonString, which asks Utf8Length how many bytes
 * form the next character and copies them together. The reader lets engine::ParseJsonMending do
 * the parsing and turns each member of the root into a string. Nothing is shared between calls.
 * The writer keeps the order and any duplicates it is given, while the map holds one value per
 * name, sorted.
 */
#include "game/player/RecordText.h"

#include <cstdint>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/JsonText.h"

namespace QxTool {

namespace {
// Length of the valid UTF-8 sequence starting at `i`, or 0.
size_t Utf8Length(std::string_view s, size_t i) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    // The bounds test comes first, so a sequence cut off by the end of the text gives 0 instead of
    // a read past it.
    auto cont = [&](size_t k) { return k < s.size() && (byte(k) & 0xC0) == 0x80; };
    uint8_t b = byte(i);
    if (b < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong forms, so they fall through to the final 0, as a
    // stray continuation byte does.
    if (b >= 0xC2 && b <= 0xDF) return cont(i + 1) ? 2 : 0;
    if (b >= 0xE0 && b <= 0xEF) {
        if (!cont(i + 1) || !cont(i + 2)) return 0;
        uint8_t b1 = byte(i + 1);
        if (b == 0xE0 && b1 < 0xA0) return 0;  // overlong
        if (b == 0xED && b1 > 0x9F) return 0;  // surrogate
        return 3;
    }
    if (b >= 0xF0 && b <= 0xF4) {
        if (!cont(i + 1) || !cont(i + 2) || !cont(i + 3)) return 0;
        uint8_t b1 = byte(i + 1);
        if (b == 0xF0 && b1 < 0x90) return 0;  // overlong
        if (b == 0xF4 && b1 > 0x8F) return 0;  // beyond U+10FFFF
        return 4;
    }
    return 0;
}
}  // namespace

void AppendJsonString(std::string& out, std::string_view text) {
    out += '"';
    for (size_t i = 0; i < text.size();) {
        char c = text[i];
        switch (c) {
            case '"':
                out += "\\\"";
                ++i;
                continue;
            case '\\':
                out += "\\\\";
                ++i;
                continue;
            case '\b':
                out += "\\b";
                ++i;
                continue;
            case '\t':
                out += "\\t";
                ++i;
                continue;
            case '\n':
                out += "\\n";
                ++i;
                continue;
            case '\f':
                out += "\\f";
                ++i;
                continue;
            case '\r':
                out += "\\r";
                ++i;
                continue;
            default:
                break;
        }
        // Where char is signed, bytes from 0x80 up are negative; without the cast they would pass
        // this test and be escaped as control characters.
        if (static_cast<uint8_t>(c) < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<uint8_t>(c)));
            out += buf;
            ++i;
            continue;
        }
        size_t n = Utf8Length(text, i);
        if (n == 0) {
            // Only the one byte is skipped, so what follows is judged afresh: E2 82 41 becomes two
            // U+FFFD and then "A".
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        out.append(text.substr(i, n));
        i += n;
    }
    out += '"';
}

std::string WriteRecordText(const std::vector<std::pair<std::string, std::string>>& members) {
    std::string out = "{";
    for (size_t i = 0; i < members.size(); ++i) {
        if (i > 0) out += ", ";
        AppendJsonString(out, members[i].first);
        out += ':';
        AppendJsonString(out, members[i].second);
    }
    out += '}';
    return out;
}

std::optional<std::map<std::string, std::string>> ReadRecordText(const std::string& text, std::string& why,
                                                                 std::vector<std::string>& mended) {
    std::optional<nlohmann::ordered_json> root = engine::ParseJsonMending(text, why, mended);
    if (!root) return std::nullopt;
    if (!root->is_object()) {
        why = "is not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, std::string> members;
    for (const auto& [name, value] : root->items()) {
        // A string is taken without its quotes, so the number 5 and the string "5" both read as 5.
        // A nested object or array is kept as its JSON text.
        if (value.is_string())
            members[name] = value.get<std::string>();
        else if (!value.is_null())
            members[name] = value.dump();
        else
            members[name] = std::string();
    }
    return members;
}

}  // namespace QxTool
