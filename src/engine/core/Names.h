#pragma once

#include <array>
#include <string_view>
#include <typeinfo>
#include <utility>

namespace engine {

/// A type's name without its namespaces: "TaxiView". `TypeName(typeid(object))` gives the most derived type's.
std::string_view TypeName(const std::type_info& type);

template <class T>
std::string_view TypeName() {
    return TypeName(typeid(T));
}

namespace detail {

inline constexpr int NamedEnumValues = 40;

std::string_view EnumeratorIn(std::string_view signature);

template <auto Value>
const char* Signature() {
    return __PRETTY_FUNCTION__;
}

template <class Enum>
std::string_view EnumNameAt(int value) {
    static const auto names = []<int... Values>(std::integer_sequence<int, Values...>) {
        return std::array{EnumeratorIn(Signature<static_cast<Enum>(Values)>())...};
    }(std::make_integer_sequence<int, NamedEnumValues>());
    return value >= 0 && value < NamedEnumValues ? names[value] : std::string_view();
}

}  // namespace detail

/// The enumerator's name, for an `enum class` with values in 0..39; empty for any other value.
template <class Enum>
std::string_view EnumName(Enum value) {
    return detail::EnumNameAt<Enum>(static_cast<int>(value));
}

}  // namespace engine
