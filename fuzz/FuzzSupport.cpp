/*
 * Hands targets their bytes as text and aborts the process on a broken property.
 */
#include "FuzzSupport.h"

#include <cstdio>
#include <cstdlib>

std::string InputText(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

void Require(bool holds, const std::string& what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz property broken: %s\n", what.c_str());
    std::abort();
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    // Searching backwards from position 0 can match only at the start of the text.
    return text.rfind(prefix, 0) == 0;
}
