/*
 * Checks text formatting, its refusal of malformed patterns and the Unicode-aware string helpers
 * against fixed results.
 */
#include "engine/core/Text.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
enum class Gear { Neutral, Drive };
}

TEST(Text, FormatsValuesTheSameEverywhere) {
    // Halves round away from zero: 2.5 gives 3, and -2.675f gives -2.68 although the stored float
    // lies just short of that half. A value that rounds to nothing loses its minus sign.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1} {0} {{x}}", true, 0.1f), "0.1 True {x}"},
        {Format("{0:000}|{0,5}|{1,-3}|", 7, "я"), "007|    7|я  |"},
        {Format("{0} {1}", Gear::Drive, TypeName<Gear>()), "Drive Gear"},
        {ToText(2.5f, "F0"), "3"},
        {ToText(-2.675f, "F2"), "-2.68"},
        {ToText(-0.04f, "F1"), "0.0"},
        {ToText(9.96f, "0.0"), "10.0"},
        {ToText(1.5f, "0.##"), "1.5"},
        {ToText(1e-7f, "F2"), "0.00"},
        {ToText(-1234567, "N0"), "-1,234,567"},
        {ToText(5, "D2"), "05"},
        {ToText(100.f), "100"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(Text, RefusesBadPatterns) {
    // Format gets one argument here, so index 1 is already out of range.
    for (const char* pattern : {"{", "}", "{1}", "{-1}", "{x}", "{0,}", "{0:Q}", "{0,99999999}"})
        EXPECT_THROW(Format(pattern, 1), FormatError) << pattern;
}

TEST(Text, WorksOnCharactersNotBytes) {
    EXPECT_EQ(ToLower("ÇAĞ Їжак"), "çağ їжак");
    EXPECT_EQ(FirstCharacters("€ёж😀!", 4), "€ёж😀");
    EXPECT_EQ(Trim("\u00a0 ёж\t\n"), "ёж");
    EXPECT_TRUE(IsBlank(" \u2003\n"));
    // The byte d0 opens a two-byte sequence that never ends, hence the replacement character.
    EXPECT_EQ(ToCharacters("a\xd0"), U"a\ufffd");
}
