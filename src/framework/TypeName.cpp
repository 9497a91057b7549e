/*
 * Turns compiler type names into readable ones and cuts them down to the part after the last "::".
 */
#include "framework/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace QxTool {

std::string DemangledName(const std::type_info& info) {
    int status = 0;
    // The demangler allocates the buffer with malloc, hence std::free as deleter. On failure the
    // raw name is returned instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(info.name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(info.name());
}

std::string ShortName(const std::string& fullName) {
    size_t at = fullName.rfind("::");
    return at == std::string::npos ? fullName : fullName.substr(at + 2);
}

}  // namespace QxTool
