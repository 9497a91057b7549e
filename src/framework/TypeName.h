#pragma once

#include <string>
#include <string_view>

// The type named in the compiler's own spelling of this function's signature, which both GCC and clang write
// with "T = <the type>", fully qualified for a function outside every namespace: read at compile time, so that
// no demangler is linked (it is a large part of the browser's download).
template <class T>
constexpr std::string_view QxSpelledTypeName() {
    constexpr std::string_view signature = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "T = ";
    constexpr size_t from = signature.find(marker) + marker.size();
    constexpr size_t to = signature.find_first_of(";]", from);
    return signature.substr(from, to - from);
}

namespace QxTool {

// A spelled name as the C++ library's demangler writes it: GCC spells an anonymous namespace "{anonymous}".
std::string DemanglerSpelling(std::string_view spelled);
// The part of a full name after its last "::" ("ActivePoolManager" of "QxTool::ActivePoolManager").
std::string ShortName(const std::string& fullName);

// The readable name of a type: "QxTool::ActivePoolManager" (full) and "ActivePoolManager" (short).
template <class T>
const std::string& FullTypeName() {
    static const std::string name = DemanglerSpelling(QxSpelledTypeName<T>());
    return name;
}

template <class T>
const std::string& ShortTypeName() {
    static const std::string name = ShortName(FullTypeName<T>());
    return name;
}

}  // namespace QxTool
