/*
 * Decodes UTF-8 into characters and back, and builds trimming, case mapping and number parsing on
 * top. TakeCharacter is the one decoder: the blank test, Trim and ToCharacters eat a view from its
 * front with it, and FromCharacters is the way back. Replace, Split, Join and Contains work on
 * bytes instead, which suits UTF-8 because the bytes of one character do not occur inside another.
 * White space and case are looked up in one locale object made at first use.
 */
#include "engine/core/Text.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <clocale>
#include <cwctype>

namespace engine {
namespace {

constexpr char32_t Replacement = 0xfffd;

/// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The leading one bits of the first byte give the sequence's length: 0 for ASCII, 2 to 4 for
    // longer characters. A single one bit marks a continuation byte without a lead.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return Replacement;

    // For the bytes C3 A9 the length is 2 and the lead leaves 3; then 3 << 6 | 0x29 gives 0xE9.
    char32_t character = lead & (0xff >> (length + 1));
    for (int i = 1; i < length; ++i, text.remove_prefix(1)) {
        // The byte that breaks a sequence is not eaten, so the next call reads it as a new start.
        if (text.empty() || (text[0] & 0xc0) != 0x80)
            return Replacement;
        character = character << 6 | (text[0] & 0x3f);
    }
    return character <= 0x10ffff ? character : Replacement;
}

/// Knows the cases of all alphabets, whatever the user's locale is.
locale_t UnicodeLocale() {
    static const locale_t locale = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

std::string MapCharacters(std::string_view text, wint_t (*map)(wint_t, locale_t)) {
    std::u32string characters = ToCharacters(text);
    for (char32_t& character : characters)
        character = map(character, UnicodeLocale());
    return FromCharacters(characters);
}

bool IsSpace(char32_t character) {
    constexpr char32_t NoBreakSpace = 0xa0;
    // The C library leaves the no-break space out of its white space, hence the separate test.
    return character == NoBreakSpace || iswspace_l(character, UnicodeLocale());
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    const std::string trimmed = Trim(text);
    const char* end = trimmed.data() + trimmed.size();
    Number number{};
    // from_chars refuses a leading plus, so it is stepped over. Empty text and overflow come back
    // as errors, and "12px" fails because the parse stops before the end.
    const auto [stop, error] = std::from_chars(trimmed.data() + trimmed.starts_with('+'), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return Parse<int>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return Parse<float>(text);
}

bool IsBlank(std::string_view text) {
    while (!text.empty())
        if (!IsSpace(TakeCharacter(text)))
            return false;
    return true;
}

std::string Trim(std::string_view text) {
    const char* first = nullptr;
    const char* end = nullptr;
    while (!text.empty()) {
        const char* start = text.data();
        if (!IsSpace(TakeCharacter(text))) {
            first = first ? first : start;
            // Moves on after each character that is not a space, so inner spaces stay. In blank
            // text both pointers stay null, which makes an empty string.
            end = text.data();
        }
    }
    return {first, end};
}

std::string ToLower(std::string_view text) {
    return MapCharacters(text, towlower_l);
}
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a == b || ToLower(a) == ToLower(b);
}
bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != text.npos;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // Searches only what follows the last match, so inserted text is not replaced again: "aaa"
    // with "aa" to "b" gives "ba". An empty `from` changes nothing.
    for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starts with one entry, so empty text gives one empty entry and "a,,b" gives three.
    std::vector<std::string> entries(1);
    for (const char byte : text) {
        if (byte == separator)
            entries.emplace_back();
        else
            entries.back() += byte;
    }
    return entries;
}

std::string Join(const std::vector<std::string>& texts, std::string_view separator) {
    std::string joined;
    // The first text is known by its address, so an empty first entry still gets a separator after
    // it.
    for (const std::string& text : texts)
        joined.append(&text == texts.data() ? "" : separator).append(text);
    return joined;
}

std::u32string ToCharacters(std::string_view text) {
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string FromCharacters(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        // The shift leaves the lead byte's marker in the low eight bits, and the cast drops the
        // rest. U+20AC has two trailing bytes: the marker is E0 and the bytes are E2 82 AC.
        const unsigned lead = trailing == 0 ? 0 : 0xff80 >> trailing;
        text += static_cast<char>(lead | character >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i)
            text += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
    }
    return text;
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
    return FromCharacters(ToCharacters(text).substr(0, count));
}

}  // namespace engine
