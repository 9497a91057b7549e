/*
 * Converts between numbers and text with from_chars and to_chars, which ignore the locale, so the
 * decimal point is a dot on every device. Both parsers trim blanks, drop a plus sign and then
 * demand that the whole rest is used.
 */
#include "game/data/TextNumber.h"

#include <charconv>
#include <cmath>

namespace {
std::string_view Trim(std::string_view text) {
    auto blank = [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// from_chars takes no "+"; a "+" followed by another sign is no number.
std::string_view DropPlus(std::string_view text) {
    // The length test comes first because it guards text[1]; a lone "+" stays and fails in the
    // parser.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    return text;
}
}  // namespace

std::optional<int> ParseDecimalInt(std::string_view text) {
    text = DropPlus(Trim(text));
    if (text.empty()) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first foreign character, so "12px" leaves `end` short and is
    // refused; a number too large for int sets `ec`.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseDecimalFloat(std::string_view text) {
    text = DropPlus(Trim(text));
    if (text.empty()) return std::nullopt;
    float value = 0.0f;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan", which isfinite turns away.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::string FloatText(float value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return "0";
    return std::string(buf, end);
}
