/*
 * Turns type-name text into the demangler's spelling and cuts qualified names to their last part.
 */
#include "framework/TypeName.h"

namespace QxTool {

std::string DemanglerSpelling(std::string_view spelled) {
    std::string out(spelled);
    constexpr std::string_view gcc = "{anonymous}";
    // Resuming at the replacement itself cannot loop forever, as the new text contains no brace.
    for (size_t at = out.find(gcc); at != std::string::npos; at = out.find(gcc, at))
        out.replace(at, gcc.size(), "(anonymous namespace)");
    return out;
}

// "A::B" gives "B"; an unqualified name returns whole.
std::string ShortName(const std::string& fullName) {
    size_t at = fullName.rfind("::");
    return at == std::string::npos ? fullName : fullName.substr(at + 2);
}

}  // namespace QxTool
