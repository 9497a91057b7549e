#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The deepest that objects and arrays may lie inside each other in any JSON text the game reads. No file of
// the game comes near it; a text beyond it is refused before the JSON library sees it (its parser and its
// values recurse, so a text nested a million deep would overflow the stack).
inline constexpr int kMaxJsonDepth = 64;

// How deep `text` nests, found by one pass over its characters (texts and their escapes respected) without
// parsing it; the count stops at `limit` + 1.
int JsonDepth(std::string_view text, int limit = kMaxJsonDepth);

// Parses a JSON text for every reader of the game: nothing, with `why` set ("nests deeper than 64 levels",
// "is not JSON"), when it nests too deep or does not parse.
std::optional<nlohmann::ordered_json> ParseJson(std::string_view text, std::string& why);

// ParseJson for the stores, whose values are kept one by one: a number beyond the double range is left out
// (its member or element is dropped) and a text holding bytes that are not UTF-8 has each such byte replaced
// by U+FFFD, instead of the whole text failing. Each mend adds one line to `mended`, naming where it was
// ("the number 1e400 under \"ints.Coin\" lies beyond any range; it is left out").
std::optional<nlohmann::ordered_json> ParseJsonMending(std::string_view text, std::string& why,
                                                       std::vector<std::string>& mended);

}  // namespace engine
