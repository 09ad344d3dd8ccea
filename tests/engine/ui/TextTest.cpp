/*
 * Checks text layout by looking at the letters it produces: where lines break, how tags change
 * typeface, size and colour, and how a style with a minimum size shrinks to fit a narrow box.
 */
#include "engine/core/Text.h"
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

/// The letters, with a bar for each new line.
std::string LinesOf(const TextLayout& layout) {
    std::u32string text;
    for (std::size_t i = 0; i < layout.letters.size(); ++i) {
        // A new line shows as a change of vertical origin between neighbouring letters. Spaces and
        // line breaks yield no letters, so they are absent from the expected strings.
        if (i > 0 && layout.letters[i].origin.y != layout.letters[i - 1].origin.y)
            text += '|';
        text += layout.letters[i].character;
    }
    return FromCharacters(text);
}

TEST(TextLayout, BreaksLinesAndReadsTags) {
    // A line may break after a hyphen as well as at a space. Unknown or malformed tags stay as
    // text, while a closing tag with nothing to close disappears.
    const struct {
        std::string_view text;
        float width;
        std::string_view lines;
    } cases[] = {
        {"Front Left Wheel", 140, "FrontLeft|Wheel"},
        {"Pay $50\nTo Be Free!", Infinity, "Pay$50|ToBeFree!"},
        {"para-choque", 110, "para-|choque"},
        {"<b>Шина</b><br><color=#FF0000>2</color>", Infinity, "Шина|2"},
        {"a < b <x> <color=#12> <size=-1></b>", Infinity, "a<b<x><color=#12><size=-1>"},
    };
    for (const auto& [text, width, lines] : cases)
        EXPECT_EQ(LinesOf(TextLayout::Of(text, {}, {width, Infinity})), lines) << text;
}

TEST(TextLayout, TagsStyleOnlyWhatTheyEnclose) {
    const TextLayout layout =
        TextLayout::Of("<color=#FF000080><size=200%><b>a</b></size>b</color>c", {}, Vec2(Infinity));
    ASSERT_EQ(layout.letters.size(), 3u);
    EXPECT_EQ(layout.letters[0].typeface, Typeface::Bold);
    EXPECT_EQ(layout.letters[0].size, 2 * layout.letters[1].size);
    // The last two hex digits of the colour are its alpha: 80 is 128, hence 128 / 255.
    EXPECT_EQ(layout.letters[1].Ink(Colors::White), Colors::Red.WithAlpha(128 / 255.f));
    EXPECT_EQ(layout.letters[2].Ink(Colors::White), Colors::White);
}

TEST(TextLayout, ShrinksRatherThanSplitAWord) {
    const TextStyle style{.size = 30, .minSize = 15};
    const TextLayout shrunk = TextLayout::Of("Carburettor", style, {120, 100});
    EXPECT_FALSE(shrunk.cutOff);
    EXPECT_EQ(shrunk.lines, 1);
    // Shrinking stops once the word fits, so it still fills most of the 120 units.
    EXPECT_GT(shrunk.size.x, 110);

    // At 50 units the word does not fit even at the minimum size, so it stays at 15 and is
    // reported as cut off.
    const TextLayout tooLong = TextLayout::Of("Carburettor", style, {50, 100});
    EXPECT_TRUE(tooLong.cutOff);
    EXPECT_EQ(tooLong.letters[0].size, 15);
}

}  // namespace
