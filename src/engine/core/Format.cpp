/*
 * Fills the placeholders of a pattern with values, and writes numbers in letter styles such as
 * "F2" or in pictures such as "#,0". FormatList finds each hole, FillHole splits it into index,
 * width and style, and TextValue::Styled writes the value. With a style, a number becomes decimal
 * text first, ReadStyle turns the style into a NumberStyle, and ApplyStyle rounds and dresses the
 * digits as text. A malformed hole or style throws FormatError.
 */
#include "engine/core/Text.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int MaxWidth = 1000;

// The prefix and suffix are views into the style text, which must outlive this.
struct NumberStyle {
    int wholeDigits = 1;
    int minPlaces = 0;
    int maxPlaces = 0;
    bool thousands = false;
    std::string_view prefix;
    std::string_view suffix;
};

/// A picture such as "00", "0.##" or "#,0 km".
NumberStyle ReadPicture(std::string_view style) {
    const auto first = style.find_first_of("0#.");
    auto last = style.find_last_of("0#");
    // From here on a digit mark exists, so `first` is valid too and not beyond `last`.
    if (last == style.npos)
        throw FormatError("Unknown number style: " + std::string(style));
    if (style.substr(last + 1) == ".")  // a point without places is not shown
        ++last;
    const std::string_view digits = style.substr(first, last - first + 1);
    const std::string_view whole = digits.substr(0, digits.find('.'));
    // Without a point, whole.size() + 1 would lie past the end and substr would throw; min makes
    // the places empty instead.
    const std::string_view places = digits.substr(std::min(whole.size() + 1, digits.size()));
    // "#,0 km" gives one whole digit, no places, thousands and the suffix " km"; "0.0#" gives at
    // least one place and at most two.
    return {.wholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
            .minPlaces = static_cast<int>(std::ranges::count(places, '0')),
            .maxPlaces = static_cast<int>(places.size()),
            .thousands = Contains(whole, ","),
            .prefix = style.substr(0, first),
            .suffix = style.substr(last + 1)};
}

// The style must not be empty, since its first character is read at once; both callers check that.
NumberStyle ReadStyle(std::string_view style) {
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(style[0])));
    if (letter != 'F' && letter != 'N' && letter != 'D')
        return ReadPicture(style);
    // A bare "D" means one digit, a bare "F" or "N" two places.
    const std::optional<int> count = style.size() > 1 ? ParseInt(style.substr(1)) : letter == 'D' ? 1 : 2;
    if (!count || *count < 0 || *count > MaxWidth)
        throw FormatError("Unknown number style: " + std::string(style));
    if (letter == 'D')
        return {.wholeDigits = *count};
    return {.minPlaces = *count, .maxPlaces = *count, .thousands = letter == 'N'};
}

/// Rounds the decimal digits themselves, so that 2.675 gives 2.68 as it reads. Answers them without the point.
std::string RoundDigits(std::string_view decimal, int places) {
    const auto point = std::min(decimal.find('.'), decimal.size());
    // The leading zero takes a last carry: 9.99 to one place goes from "0999" over "099" to "100",
    // read as 10.0. It also ends the loop below, because a 0 never carries on.
    std::string digits = "0" + Replace(decimal, ".", "");
    // Keeps the added zero, the whole digits, the places and one more digit that decides the
    // rounding; a shorter number is filled with zeros.
    digits.resize(1 + point + places + 1, '0');
    bool carry = digits.back() >= '5';
    digits.pop_back();
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }
    return digits;
}

std::string ApplyStyle(std::string_view decimal, const NumberStyle& style) {
    const bool negative = decimal.starts_with('-');
    // The bool counts as 0 or 1 here, so exactly the minus sign is skipped.
    const std::string digits = RoundDigits(decimal.substr(negative), style.maxPlaces);
    // Looked up after rounding, so that -0.001 in "F2" gives "0.00" and not "-0.00".
    const bool zero = digits.find_first_not_of('0') == digits.npos;

    std::string whole = digits.substr(0, digits.size() - style.maxPlaces);
    std::string places = digits.substr(whole.size());
    // Drops every leading zero, even the only one, and the next line puts back as many as the
    // style asks for: 0.5 is ".5" in "#.#" and "0.5" in "0.0".
    whole.erase(0, whole.find_first_not_of('0'));
    whole.insert(0, std::max<std::ptrdiff_t>(style.wholeDigits - std::ssize(whole), 0), '0');
    // Goes from right to left, so an insertion does not shift the places still to come: 1234567
    // gets its commas at 4 and then at 1.
    for (auto comma = std::ssize(whole) - 3; style.thousands && comma > 0; comma -= 3)
        whole.insert(comma, ",");
    while (std::ssize(places) > style.minPlaces && places.back() == '0')
        places.pop_back();

    return fmt::format("{}{}{}{}{}{}", negative && !zero ? "-" : "", style.prefix, whole, places.empty() ? "" : ".",
                       places, style.suffix);
}

std::string StyleFloat(float number, std::string_view style) {
    if (!std::isfinite(number))
        return std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals 0 and is replaced by it, so no "-0" appears.
    const std::string shortest = fmt::format("{}", number == 0 ? 0 : number);
    if (style.empty())
        return shortest;
    // ApplyStyle works on plain digits, so a number that came out with an exponent is written
    // again with twelve places.
    return ApplyStyle(Contains(shortest, "e") ? fmt::format("{:.12f}", number) : shortest, ReadStyle(style));
}

/// What stands between the braces: "index[,width][:style]".
std::string FillHole(std::string_view hole, const std::vector<TextValue>& values) {
    // Only the first colon splits, so a comma in the style is not taken for a width: "0,8:#,0" has
    // index 0, width 8 and style "#,0".
    const std::string_view head = hole.substr(0, hole.find(':'));
    const std::string_view style = hole.substr(std::min(head.size() + 1, hole.size()));
    const auto comma = head.find(',');
    const std::optional<int> index = ParseInt(head.substr(0, comma));
    const std::optional<int> width = comma == head.npos ? 0 : ParseInt(head.substr(comma + 1));
    if (!index || *index < 0 || *index >= std::ssize(values) || !width || *width < -MaxWidth || *width > MaxWidth)
        throw FormatError(fmt::format("Bad placeholder {{{}}} for {} values.", hole, values.size()));

    const std::string text = values[*index].Styled(style);
    const std::string padding(std::max<std::ptrdiff_t>(std::abs(*width) - std::ssize(ToCharacters(text)), 0), ' ');
    // A negative width puts the text on the left: "abc" in "{0,-5}" gets two spaces after it.
    // Longer text is never cut.
    return *width < 0 ? text + padding : padding + text;
}

}  // namespace

TextValue::TextValue(Vec2 vector) : TextValue(Format("({0:F2}, {1:F2})", vector.x, vector.y)) {}
TextValue::TextValue(Vec3 vector) : TextValue(Format("({0:F2}, {1:F2}, {2:F2})", vector.x, vector.y, vector.z)) {}

std::string TextValue::Styled(std::string_view style) const {
    // Text ignores the style.
    if (const auto* text = std::get_if<std::string>(&_value))
        return *text;
    if (const auto* number = std::get_if<float>(&_value))
        return StyleFloat(*number, style);
    const std::string decimal = std::to_string(std::get<long long>(_value));
    return style.empty() ? decimal : ApplyStyle(decimal, ReadStyle(style));
}

std::string FormatList(std::string_view pattern, const std::vector<TextValue>& values) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const std::string_view rest = pattern.substr(at);
        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            // A doubled brace gives one: the increment here skips the first and the loop's own
            // skips the second.
            text += pattern[at++];
        } else if (rest[0] == '{' || rest[0] == '}') {
            // The first closing brace ends the hole, so a style cannot contain one. An end of 0
            // means a closing brace that nothing opened.
            const auto end = rest.find('}');
            if (end == 0 || end == rest.npos)
                throw FormatError("A brace without its partner in: " + std::string(pattern));
            text += FillHole(rest.substr(1, end - 1), values);
            // Lands on the closing brace, which the loop then steps over.
            at += end;
        } else {
            text += rest[0];
        }
    }
    return text;
}

}  // namespace engine
