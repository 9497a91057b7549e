#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Shared by the fuzz targets: each target reads one input and checks a property of what the game makes of
// it; a property that does not hold stops the run (the fuzzer keeps the input).

// The input as text.
std::string InputText(const uint8_t* data, size_t size);

// Stops the run with `what` when `holds` is false.
void Require(bool holds, const std::string& what);

// True when `text` starts with `prefix`.
bool StartsWith(const std::string& text, const std::string& prefix);

// The name every target gives the file it reads, so that errors can be checked for it.
inline constexpr const char* kSource = "fuzz.json";
