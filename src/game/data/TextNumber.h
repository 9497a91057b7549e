#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers kept as text in the tables and the profile. Surrounding blanks and a leading "+" are accepted;
// anything else that is not wholly a decimal number (or that does not fit) reads as nothing.
std::optional<int> ParseDecimalInt(std::string_view text);
std::optional<float> ParseDecimalFloat(std::string_view text);
// The shortest decimal text that reads back as the same float ("1.5", "2", "0.1").
std::string FloatText(float value);
