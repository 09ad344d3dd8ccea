/*
 * Draws text as flat quads from a table of pen strokes on a small grid. Lettering moves a pen
 * along the text, Glyph cuts a character's entry into strokes and point pairs, and Stroke widens
 * each pair into a quad. The work stays in grid units until the finished line is centred and
 * scaled to the height asked for.
 */
#include "content/models/Lettering.h"

#include "engine/geometry/Shapes.h"

#include <map>
#include <ranges>

using namespace engine;

namespace Tavrin::Models {
namespace {

constexpr Vec2 GlyphSize{4, 6};
// With glyphs 4 wide, this leaves a gap of 2 between neighbours.
constexpr float Advance = 6;

/// Strokes apart by spaces; each is a run of points, as an x digit and a y digit.
const std::map<char, std::string_view> Glyphs{
    {'A', "000416364440 0242"},
    {'B', "000636453403 3342413000"},
    {'C', "4536160501103041"},
    {'D', "00063645413000"},
    {'E', "46060040 0333"},
    {'F', "460600 0333"},
    {'G', "45361605011030414323"},
    {'H', "0006 4046 0343"},
    {'I', "2026 1030 1636"},
    {'J', "4641301001"},
    {'K', "0006 461340 0313"},
    {'L', "060040"},
    {'M', "0006234640"},
    {'N', "00064046"},
    {'O', "100105163645413010"},
    {'P', "00063645443303"},
    {'Q', "100105163645413010 2240"},
    {'R', "00063645443303 2340"},
    {'S', "453616050413334241301001"},
    {'T', "2026 0646"},
    {'U', "060110304146"},
    {'V', "062046"},
    {'W', "0600234046"},
    {'X', "0046 0640"},
    {'Y', "062346 2320"},
    {'Z', "06460040"},
    {'0', "100105163645413010"},
    {'1', "152620"},
    {'2', "05163645440040"},
    {'3', "05163645443323 334241301001"},
    {'4', "30360242"},
    {'5', "460604344341301001"},
    {'6', "36160501103041423303"},
    {'7', "064610"},
    {'8', "13040516364544331302011030414233"},
    {'9', "10304145361605041343"},
    {'-', "1333"},
    {'+', "0343 2125"},
};

Shape Stroke(Vec2 from, Vec2 to, float width) {
    // Both ends are lengthened by 0.7 of half the width, so that strokes meeting at a corner
    // overlap instead of leaving a notch. The two points must differ, since a zero length has no
    // direction.
    const Vec2 along = Normalized(to - from) * (width / 2);
    const Vec2 across(-along.y, along.x);
    from -= along * 0.7f;
    to += along * 0.7f;
    return Shapes::Quad({from - across, 0}, {from + across, 0}, {to + across, 0}, {to - across, 0});
}

Shape Glyph(std::string_view strokes, float width) {
    Shape glyph;
    for (const auto stroke : std::views::split(strokes, ' ')) {
        const auto pointAt = [&](std::size_t i) { return Vec2(stroke[i] - '0', stroke[i + 1] - '0'); };
        // Steps one point at a time, so each inner point ends one stroke and starts the next:
        // "060040" gives (0,6) to (0,0) and (0,0) to (4,0), an L. The bound keeps the second
        // point's two digits inside the run.
        for (std::size_t i = 0; i + 3 < stroke.size(); i += 2)
            glyph += Stroke(pointAt(i), pointAt(i + 2), width);
    }
    return glyph;
}

}  // namespace

Shape Lettering(std::string_view text, float height, float weight) {
    Shape line;
    float pen = 0;
    for (char character : text) {
        if (const auto glyph = Glyphs.find(character); glyph != Glyphs.end())
            line.Add(Glyph(glyph->second, weight * GlyphSize.y), {pen, 0, 0});
        // Moves on even when no glyph was found, which is how a space comes about. Lowercase
        // letters end up here too.
        pen += Advance;
    }
    // The gap after the last character does not count: five characters leave the pen at 30 and a
    // width of 28, so the line shifts left by 14.
    const float width = pen - Advance + GlyphSize.x;
    return line.Move(-width / 2, -GlyphSize.y / 2, 0).Scale(height / GlyphSize.y);
}

}  // namespace Tavrin::Models
