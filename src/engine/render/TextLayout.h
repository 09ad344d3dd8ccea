#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

enum class Typeface { Regular, Bold, Heavy, Italic, Icons };

/// Where a text sits in its box, as shares from the lower left.
namespace TextAlign {
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f};
inline constexpr Vec2 Center{0.5f, 0.5f};
inline constexpr Vec2 Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 BottomRight{1, 0};
}  // namespace TextAlign

struct TextStyle {
    float size = 24;    ///< the height of an em
    float minSize = 0;  ///< above 0, a text that does not fit shrinks as far as this
    Typeface typeface = Typeface::Regular;
    Vec2 align = TextAlign::Left;
    bool wrap = true;
    bool rich = true;          ///< reads <b>, <i>, <color=#RRGGBB[AA]>, <size=N[%]>, their closing tags, and <br>
    bool evenDigits = false;   ///< for a number that changes: every digit is as wide as the others
    float tracking = 0;        ///< ems added after each letter
    float lineHeight = 1.25f;  ///< ems

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines and set in a box. It needs the fonts' measures only, and no picture.
struct TextLayout {
    struct Letter {
        char32_t character = 0;
        Typeface typeface = Typeface::Regular;
        float size = 0;
        std::optional<Color> color;  ///< from a tag
        Vec2 origin;                 ///< on the baseline, from the box's lower left corner

        /// Where its glyph's picture goes.
        Rect Bounds() const;
        /// Its colour in a text of that colour.
        Color Ink(Color plain) const;
    };

    std::vector<Letter> letters;  ///< without white space
    Vec2 size;                    ///< of all the lines together
    float end = 0;                ///< the x at which another letter would follow
    int lines = 0;
    bool cutOff = false;      ///< larger than the box, or a word had to be split
    bool lacksGlyph = false;  ///< the font has no picture for some character

    /// Along an axis that is Infinity, the box is as large as the text.
    static TextLayout Of(std::string_view text, const TextStyle& style, Vec2 box);
    Vec2 SizeOfBox(Vec2 box) const { return {std::isinf(box.x) ? size.x : box.x, std::isinf(box.y) ? size.y : box.y}; }
};

}  // namespace engine
