#pragma once

#include "engine/geometry/Texture.h"
#include "engine/render/TextLayout.h"

/// The fonts, opened on first use. A missing font file throws. Measures are in ems.
namespace engine::Fonts {

inline constexpr float CapHeight = 0.727f;

/// A character's picture on a page of the atlas. The page's alpha is a signed distance with the edge at a half.
struct Glyph {
    std::shared_ptr<Texture> page;  ///< none for a blank character
    Rect uv;
    Rect bounds;  ///< from the pen's place on the baseline, with the margin over which the distance falls off
};

/// The width of the margin round a glyph's picture, over which its distance falls off to nothing.
float Margin(Typeface typeface);
/// None when the font lacks the character.
std::optional<float> Advance(Typeface typeface, char32_t character);
/// Draws it into the atlas on first use.
const Glyph& GlyphOf(Typeface typeface, char32_t character);

/// 0 for an unknown name.
char32_t IconNamed(std::string_view name);
/// The square on which the icons are designed, from the pen's place.
Rect IconSquare();

}  // namespace engine::Fonts
