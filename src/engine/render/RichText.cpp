/*
 * Turns marked-up text into a flat list of styled letters in one pass from left to right.
 * ReadRichText cuts out what stands between a '<' and the next '>' and offers it to OpenTags,
 * which keeps separate stacks for typefaces, colours and sizes. A letter takes the top of each
 * stack, or the base style where a stack is empty, so tags of different kinds may overlap without
 * nesting.
 */
#include "engine/render/RichText.h"

#include "engine/core/Text.h"

#include <charconv>

namespace engine {
namespace {

std::optional<Color> ParseColor(std::string_view text) {
    static const std::map<std::string_view, Color> named = {
        {"white", Colors::White}, {"black", Colors::Black}, {"red", Colors::Red},
        {"green", Colors::Green}, {"blue", Colors::Blue},   {"yellow", Color::Hex(0xFFEB04)},
    };
    if (const auto found = named.find(text); found != named.end())
        return found->second;

    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return {};
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    // Stopping short of the end means a character that is no hex digit, as in "#12G456". Eight
    // digits just fill the 32 bits, so the number cannot overflow.
    if (std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        return {};
    // "#FF000080" splits into FF0000 and the low byte 80, an alpha of 128/255 or about 0.5.
    return text.size() == 7 ? Color::Hex(value) : Color::Hex(value >> 8, float(value & 255) / 255);
}

// Apply passes the base style's size, so percentages do not compound: "50%" inside another "50%"
// is still half.
std::optional<float> ParseSize(std::string_view text, float base) {
    const bool percent = text.ends_with('%');
    // `percent` counts as 1 here and cuts off the sign.
    const std::optional<float> number = ParseFloat(text.substr(0, text.size() - percent));
    if (!number || !std::isfinite(*number) || *number <= 0)
        return {};
    return percent ? base * *number / 100 : *number;
}

/// The tags that are open at a place in the text.
class OpenTags {
public:
    explicit OpenTags(const TextStyle& style) : _style(style) {}

    /// False when it is no tag of ours.
    bool Apply(std::string_view tag) {
        // Bold and italic share a stack, on which the innermost wins: "<b><i>x" gives Italic, and
        // either closing tag takes off the latest of the two.
        if (tag == "b" || tag == "i")
            _typefaces.push_back(tag == "b" ? Bolder() : Typeface::Italic);
        else if (tag == "/b" || tag == "/i")
            Close(_typefaces);
        else if (tag == "/color")
            Close(_colors);
        else if (tag == "/size")
            Close(_sizes);
        else if (tag.starts_with("color="))
            return Open(_colors, ParseColor(ValueOf(tag)));
        else if (tag.starts_with("size="))
            return Open(_sizes, ParseSize(ValueOf(tag), _style.size));
        else
            return false;
        // A closing tag with nothing to close lands here too, so it vanishes from the text without
        // effect.
        return true;
    }

    TextLayout::Letter Styled(char32_t character) const {
        return {.character = character,
                .typeface = _typefaces.empty() ? _style.typeface : _typefaces.back(),
                .size = _sizes.empty() ? _style.size : _sizes.back(),
                .color = _colors.empty() ? std::nullopt : std::optional(_colors.back())};
    }

private:
    static std::string_view ValueOf(std::string_view tag) { return tag.substr(tag.find('=') + 1); }
    Typeface Bolder() const { return _style.typeface == Typeface::Regular ? Typeface::Bold : Typeface::Heavy; }

    template <class T>
    static bool Open(std::vector<T>& stack, std::optional<T> value) {
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }
    template <class T>
    static void Close(std::vector<T>& stack) {
        if (!stack.empty())
            stack.pop_back();
    }

    const TextStyle& _style;
    std::vector<Typeface> _typefaces;
    std::vector<Color> _colors;
    std::vector<float> _sizes;
};

}  // namespace

std::vector<TextLayout::Letter> ReadRichText(std::string_view text, const TextStyle& style) {
    const std::u32string characters = ToCharacters(text);
    std::vector<TextLayout::Letter> letters;
    letters.reserve(characters.size());
    OpenTags tags(style);

    for (std::size_t i = 0; i < characters.size(); ++i) {
        // In "a < b <i>c" the first '<' pairs with the '>' of "<i>". The tag " b <i" is refused,
        // that one '<' becomes a letter, and the scan still meets "<i>" later.
        const std::size_t close = style.rich && characters[i] == '<' ? characters.find('>', i) : std::u32string::npos;
        if (close != std::u32string::npos) {
            const std::string tag = FromCharacters(std::u32string_view(characters).substr(i + 1, close - i - 1));
            if (tag == "br")
                letters.push_back(tags.Styled('\n'));
            if (tag == "br" || tags.Apply(tag)) {
                // The loop's own step then moves past the '>'.
                i = close;
                continue;
            }
        }
        if (characters[i] != '\r')
            letters.push_back(tags.Styled(characters[i] == '\t' ? ' ' : characters[i]));
    }
    return letters;
}

}  // namespace engine
