/*
 * Checks that the faces of the track sheet cover each texture column in which the ruts are
 * visible. The faces' spans in u and the columns' opacity are worked out separately, then each
 * visible column's centre must lie in at least one span.
 */
#include "content/town/GroundLooks.h"
#include "content/town/Streets.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace Tavrin::Town;

namespace {

using TyreTracks = EngineTest;

/// The stretches of u that the faces of a sheet lie over.
std::vector<std::pair<float, float>> SpansAcross(const Shape& sheet) {
    std::vector<std::pair<float, float>> spans;
    for (const Shape::Face& face : sheet.faces) {
        // Spans are kept per face and not merged, so a gap between faces stays a gap.
        float low = Infinity, high = -Infinity;
        for (std::uint32_t corner : face.corners) {
            low = Min(low, sheet.vertices[corner].uv.x);
            high = Max(high, sheet.vertices[corner].uv.x);
        }
        spans.emplace_back(low, high);
    }
    return spans;
}

TEST_F(TyreTracks, TheirSheetLiesUnderEveryTexelWhereTheRutsShow) {
    const Shape tracks = Tavrin::Town::TyreTracks({{0, 0, 0}, {0, 0, 10}, {3, 0, 20}, {8, 0, 28}}, Colors::White);
    const auto spans = SpansAcross(tracks);
    const Texture& texture = *GroundLooks::Tracks()->texture;
    int shown = 0;
    for (int x = 0; x < texture.Width(); ++x) {
        float alpha = 0;
        // One texel with some alpha is enough to make the whole column count.
        for (int y = 0; y < texture.Height(); ++y)
            alpha = Max(alpha, texture.At(x, y).a);
        if (alpha <= 0)
            continue;
        ++shown;
        // Takes the middle of the texel: column 0 of 64 would lie at 0.5 / 64, not at 0.
        const float u = (float(x) + 0.5f) / float(texture.Width());
        EXPECT_TRUE(std::ranges::any_of(spans, [&](const auto& span) { return span.first <= u && u <= span.second; }))
            << "column " << x;
    }
    EXPECT_GT(shown, 0);
}

}  // namespace
