/*
 * Breaks text into lines and places its letters in a box, shrinking them while they do not fit.
 * The constructor reads the letters and measures them once at full size; after that they stay as
 * they are, and _scale is multiplied in wherever they are used. Each BreakLines leaves _lines,
 * _size and _splitWord for Fits to judge, and Placed turns the last attempt into positions.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/Fonts.h"
#include "engine/render/RichText.h"

namespace engine {
namespace {

constexpr float Tolerance = 0.01f;      ///< a text fits the very width that it asked for
constexpr float MissingAdvance = 0.6f;  ///< ems
constexpr float ShrinkStep = 0.95f;

using Letter = TextLayout::Letter;

/// Breaks letters into lines, at their own sizes or smaller.
class Typesetter {
public:
    Typesetter(std::string_view text, const TextStyle& style, Vec2 box)
        : _style(style), _box(box), _letters(ReadRichText(text, style)) {
        _advances.reserve(_letters.size());
        for (Letter& letter : _letters)
            _advances.push_back(Measure(letter));
    }

    TextLayout Set() {
        // A size of 0.3 with a minSize of 0.15 may shrink to 0.5. Without a minSize this is 1, and
        // the loop does not run.
        const float smallest = _style.minSize > 0 ? Min(_style.minSize / _style.size, 1) : 1;
        BreakLines();
        while (!Fits() && _scale > smallest) {
            // The lower bound is met exactly, which ends the loop: down to 0.5 takes at most 14
            // steps. Lines are broken anew each time, as smaller letters may fit more words on
            // one.
            _scale = Max(_scale * ShrinkStep, smallest);
            BreakLines();
        }
        return Placed();
    }

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float em = 0;  ///< of its largest letter
    };

    /// Answers its advance, and centres a digit in the common width of digits.
    float Measure(Letter& letter) {
        if (letter.character == '\n')
            return 0;
        const std::optional<float> found = Fonts::Advance(letter.typeface, letter.character);
        _lacksGlyph |= !found;
        const float own = found.value_or(MissingAdvance);
        const bool even = _style.evenDigits && letter.character >= '0' && letter.character <= '9';
        const float advance = even ? Fonts::Advance(letter.typeface, '0').value_or(own) : own;
        // If '0' is 0.6 em wide and '1' is 0.4, the '1' moves right by 0.1 em.
        letter.origin.x = (advance - own) / 2 * letter.size;
        return (advance + _style.tracking) * letter.size;
    }

    void BreakLines() {
        _lines.clear();
        _size = {};
        _splitWord = false;
        for (std::size_t next = 0; next < _letters.size();)
            next = TakeLine(next);
    }

    /// Answers where the following line begins.
    std::size_t TakeLine(std::size_t begin) {
        float width = 0;
        std::size_t afterBreak = begin;
        for (std::size_t i = begin; i < _letters.size(); ++i) {
            const char32_t character = _letters[i].character;
            // The newline belongs to neither line. One at the very end opens no further line,
            // since BreakLines stops there.
            if (character == '\n')
                return AddLine(begin, i) + 1;

            width += _advances[i] * _scale;
            // Spaces may run past the edge. A line takes at least one letter however narrow the
            // box, or BreakLines would not advance.
            if (_style.wrap && character != ' ' && i > begin && width > _box.x + Tolerance) {
                // With no break since the line's start, the word itself is cut at `i`. The flag
                // makes Fits fail, so shrinking is tried before a cut is accepted.
                _splitWord |= afterBreak == begin;
                return AddLine(begin, afterBreak == begin ? i : afterBreak);
            }
            // A line may end after the hyphen of "well-known", but not after the minus of " -5".
            if (character == ' ' || (character == '-' && i > begin && _letters[i - 1].character != ' '))
                afterBreak = i + 1;
        }
        return AddLine(begin, _letters.size());
    }

    std::size_t AddLine(std::size_t begin, std::size_t end) {
        // Starting from the first letter, or the newline itself, gives an empty line a height too.
        Line line{.begin = begin, .end = end, .em = _letters[begin].size * _scale};
        float pen = 0;
        for (std::size_t i = begin; i < end; ++i) {
            pen += _advances[i] * _scale;
            // Spaces at the end do not count, so they neither shift an aligned line nor make it
            // too wide.
            if (_letters[i].character != ' ')
                line.width = pen;
            line.em = Max(line.em, _letters[i].size * _scale);
        }
        _lines.push_back(line);
        _size = {Max(_size.x, line.width), _size.y + line.em * _style.lineHeight};
        return end;
    }

    bool Fits() const {
        // The empty leading above the first line and below the last may stick out.
        const float leading = Max(_style.lineHeight - 1, 0) * _style.size * _scale;
        return !_splitWord && _size.x <= _box.x + Tolerance && _size.y - leading <= _box.y + Tolerance;
    }

    TextLayout Placed() const {
        // Set has shrunk as far as it may by now, so a text that still does not fit is cut off.
        TextLayout layout{.size = _size, .cutOff = !_lines.empty() && !Fits(), .lacksGlyph = _lacksGlyph};
        const Vec2 box = layout.SizeOfBox(_box);
        layout.lines = int(_lines.size());
        layout.end = box.x * _style.align.x;
        layout.letters.reserve(_letters.size());

        // The y axis points up. At an alignment of 0 the lines rest on the box's bottom, at 1 they
        // hang from its top.
        float top = _size.y + (box.y - _size.y) * _style.align.y;
        for (const Line& line : _lines) {
            const float height = line.em * _style.lineHeight;
            // Centres the capitals in the line: with a height of 120, an em of 100 and a CapHeight
            // of 0.7, say, the baseline is 95 below the top, leaving 25 above and below them.
            Vec2 pen{(box.x - line.width) * _style.align.x, top - (height + line.em * Fonts::CapHeight) / 2};
            for (std::size_t i = line.begin; i < line.end; ++i) {
                Letter letter = _letters[i];
                letter.size *= _scale;
                // The letter's origin still holds the digit's shift from Measure, at full size.
                letter.origin = pen + letter.origin * _scale;
                if (letter.character != ' ')
                    layout.letters.push_back(letter);
                pen.x += _advances[i] * _scale;
            }
            // Ends up behind the last line's last character, spaces included. An empty text keeps
            // the value set above.
            layout.end = pen.x;
            top -= height;
        }
        return layout;
    }

    const TextStyle& _style;
    Vec2 _box;
    std::vector<Letter> _letters;
    std::vector<float> _advances;
    bool _lacksGlyph = false;

    float _scale = 1;
    std::vector<Line> _lines;
    Vec2 _size;
    bool _splitWord = false;
};

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, Vec2 box) {
    return Typesetter(text, style, box).Set();
}

Rect TextLayout::Letter::Bounds() const {
    const Rect& bounds = Fonts::GlyphOf(typeface, character).bounds;
    return {origin + bounds.min * size, origin + bounds.max * size};
}

Color TextLayout::Letter::Ink(Color plain) const {
    // A tag's colour replaces the plain one but still fades with it: alphas of 0.5 and 0.5 give
    // 0.25.
    return color ? color->WithAlpha(color->a * plain.a) : plain;
}

}  // namespace engine
