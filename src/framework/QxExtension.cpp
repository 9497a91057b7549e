/*
 * Parses integers strictly, with one form that reports failure to the caller and one that logs it
 * and falls back to 0, and capitalises text one byte at a time.
 */
#include "framework/QxExtension.h"

#include <cctype>
#include <charconv>

#include "platform/Log.h"

namespace QxTool {

std::optional<int> QxExtension::TryToInt(std::string_view text) {
    // Like the usual integer parse: blanks around the number and a leading sign are accepted.
    size_t b = 0;
    size_t e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1])))
        --e;
    std::string_view s = text.substr(b, e - b);
    // from_chars accepts a leading minus but no plus, so the plus is removed first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    int value = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // The whole text must be used up: "12a" stops at the letter and fails, as does a number too
    // large for int.
    if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
    return value;
}

int QxExtension::ToInt(std::string_view text) {
    if (auto v = TryToInt(text)) return *v;
    engine::Log::Error("parse int error : " + std::string(text));
    return 0;
}

std::string QxExtension::FirstLetterToUpper(const std::string& text) {
    std::string out = text;
    if (out.size() < 2) {
        for (char& c : out)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return out;
    }
    out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

}  // namespace QxTool
