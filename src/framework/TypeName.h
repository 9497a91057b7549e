#pragma once

#include <string>
#include <typeinfo>

namespace QxTool {

// The readable name of a type: "QxTool::ActivePoolManager" (full) and "ActivePoolManager" (short).
std::string DemangledName(const std::type_info& info);
std::string ShortName(const std::string& fullName);

template <class T>
const std::string& FullTypeName() {
    static const std::string name = DemangledName(typeid(T));
    return name;
}

template <class T>
const std::string& ShortTypeName() {
    static const std::string name = ShortName(FullTypeName<T>());
    return name;
}

}  // namespace QxTool
