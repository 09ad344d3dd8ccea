#pragma once

#include "engine/core/Names.h"
#include "engine/math/Math.h"

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Text is UTF-8 and the same in every locale.

namespace engine {

struct FormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One argument of Format.
class TextValue {
public:
    TextValue(std::string text) : _value(std::move(text)) {}
    TextValue(std::string_view text) : _value(std::string(text)) {}
    TextValue(const char* text) : _value(std::string(text)) {}
    TextValue(float number) : _value(number) {}
    TextValue(double number) : _value(static_cast<float>(number)) {}
    TextValue(Vec2 vector);
    TextValue(Vec3 vector);
    template <std::same_as<bool> Bool>
    TextValue(Bool flag) : TextValue(flag ? "True" : "False") {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool>)
    TextValue(Integer number) : _value(static_cast<long long>(number)) {}
    template <class Enum>
        requires std::is_enum_v<Enum>
    TextValue(Enum value) : TextValue(EnumName(value)) {}

    std::string Styled(std::string_view style) const;

private:
    std::variant<std::string, long long, float> _value;
};

/// Without a style a float takes its shortest form. Styles: "F2" (fixed places), "N0" (with thousands), "D3", and
/// pictures such as "000", "0.0" and "0.##". Rounding goes half away from zero and never gives "-0".
inline std::string ToText(const TextValue& value, std::string_view style = {}) {
    return value.Styled(style);
}

/// Fills "{0}", "{1:F2}" and "{0,5}"; braces are doubled. Throws FormatError on a bad pattern or index.
std::string FormatList(std::string_view pattern, const std::vector<TextValue>& values);

template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    return FormatList(pattern, {TextValue(values)...});
}

/// The whole text must be the number, but for white space around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

/// Empty or white space.
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
bool Contains(std::string_view text, std::string_view part);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// Keeps empty entries.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& texts, std::string_view separator);

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string ToCharacters(std::string_view text);
std::string FromCharacters(std::u32string_view characters);
std::string FirstCharacters(std::string_view text, std::size_t count);

}  // namespace engine
