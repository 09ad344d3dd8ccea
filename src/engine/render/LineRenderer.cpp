/*
 * Builds a camera-facing strip of quads through the points, with a shared pair of corners at each
 * point so that the segments join without gaps. Dashes come from a repeating texture whose u runs
 * with the length of the line and slides with time.
 */
#include "engine/render/LineRenderer.h"

namespace engine {
namespace {

constexpr float DashesPerSecond = 1.5f;

/// Soft at both edges; along u, either solid or one dash and its gap.
std::shared_ptr<Texture> StrokeTexture(bool dashed) {
    static const auto solid = MakeSpriteTexture(16, [](Vec2 place) { return Clamp01((1 - Abs(place.y)) * 3); });
    static const auto dash = [] {
        auto texture = MakeSpriteTexture(
            32, [](Vec2 place) { return Clamp01((1 - Abs(place.y)) * 3) * Clamp01((0.65f - Abs(place.x)) * 10); });
        texture->wrap = Texture::Wrap::Repeat;
        return texture;
    }();
    return dashed ? dash : solid;
}

}  // namespace

std::optional<Bounds> LineRenderer::DrawnBounds(const View&) {
    // Fill relies on two points or more: with none, `last` would wrap round, and with one, the
    // colour blend would divide by zero.
    if (positions.size() < 2)
        return std::nullopt;
    Bounds bounds = Bounds::Around(positions[0]);
    for (Vec3 position : positions)
        bounds.Include(Bounds::Around(position, Vec3(width)));
    return bounds;
}

void LineRenderer::Fill(DrawList& list, const View& view) {
    bool dashed = dashLength > 0;
    list.SetStyle({.texture = StrokeTexture(dashed), .onTop = onTop});

    std::size_t last = positions.size() - 1;
    // Falls as time passes, which moves the dashes towards the end. The jump from -1 back to 0
    // doesn't show, since the texture repeats after 1.
    float u = -Repeat(Time::UnscaledNow() * DashesPerSecond, 1);
    DrawVertex left, right;
    for (std::size_t i = 0; i <= last; ++i) {
        Vec3 point = positions[i];
        Vec3 previous = positions[i > 0 ? i - 1 : 0];
        // From the point before to the point after, so a bend is split between its segments.
        Vec3 heading = positions[std::min(i + 1, last)] - previous;
        Vec3 side = Normalized(Cross(heading, view.Position() - point)) * (width / 2);
        Color color = Lerp(startColor, endColor, float(i) / float(last));
        if (dashed)
            u += Distance(previous, point) / dashLength;

        DrawVertex nextLeft{point - side, {u, 0}, color};
        DrawVertex nextRight{point + side, {u, 1}, color};
        if (i > 0)
            list.AddQuad({left, nextLeft, nextRight, right});
        left = nextLeft;
        right = nextRight;
    }
}

}  // namespace engine
