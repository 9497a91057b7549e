#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>

namespace QxTool {

// What an enumeration tells about itself: specialise for an enumeration to list its members (and, optionally,
// a description per member).
//   template <> struct EnumInfo<Color> {
//       static constexpr std::array values = {Color::Red, Color::Green};
//       static const char* Description(Color c);   // optional
//   };
template <class E>
struct EnumInfo;

class EnumTools {
  public:
    // The description given to the member, or the empty text.
    template <class E>
    static std::string GetDescription(E value) {
        if constexpr (requires { EnumInfo<E>::Description(value); }) {
            const char* d = EnumInfo<E>::Description(value);
            return d ? d : "";
        } else {
            return {};
        }
    }
    // True when every bit of `value` is set in `variable`. (Mixing two enumeration types does not compile.)
    template <class E>
    static bool HasFlag(E variable, E value) {
        static_assert(std::is_enum_v<E>);
        auto v = static_cast<uint64_t>(static_cast<std::underlying_type_t<E>>(variable));
        auto f = static_cast<uint64_t>(static_cast<std::underlying_type_t<E>>(value));
        return (v & f) == f;
    }
    // Every member of E, in declaration order.
    template <class E>
    static constexpr auto EnumConvertArray() {
        return EnumInfo<E>::values;
    }
};

}  // namespace QxTool
