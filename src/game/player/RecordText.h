#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace QxTool {

// The stored form of a record store: {"name":"value", "name":"value"} with ", " between members. Quote,
// backslash, backspace, tab, line feed, form feed and carriage return take their short escapes; every other
// control character is written as \u00XX and a byte that is not part of valid UTF-8 as U+FFFD, so the text is
// always valid JSON. Everything else is written unchanged.
std::string WriteRecordText(const std::vector<std::pair<std::string, std::string>>& members);
void AppendJsonString(std::string& out, std::string_view text);

// The members of a stored record by name, each value as text (a number or a truth value as its JSON text,
// null as the empty text); nothing when the text cannot be used, with `why` ("is not JSON", "nests deeper
// than 64 levels", "is not a JSON object"). A member whose number lies beyond any range is left out, and a
// text with bytes that are not UTF-8 has each replaced by U+FFFD, with one line for each in `mended`.
std::optional<std::map<std::string, std::string>> ReadRecordText(const std::string& text, std::string& why,
                                                                 std::vector<std::string>& mended);

}  // namespace QxTool
