/*
 * Draws a handful of icons from distance formulas, and hands out sprites for these and for the
 * icon font. A drawing function answers how far a point is from the icon's edge; Drawn samples it
 * across a square texture and stores the distance as alpha. Icon looks a name up, draws its
 * texture at the first request and keeps the sprite for later ones, while names outside its table
 * go to the font. AddIcon and AddPicture put a sprite into a new child box.
 */
#include "content/screens/kit/Icons.h"

#include "engine/geometry/Textures.h"

using namespace engine;

// Our own icons are distances from their edge, negative inside, on a square from -1 to 1.

namespace Tavrin::Kit {
namespace {

constexpr int IconTexels = 96;
constexpr float Spread = 0.16f;  ///< from an edge to the end of its distance field
constexpr float Pen = 0.075f;    ///< half of a line's width

// Taking the pen from the distance to the segment gives a stroke with round ends: on the segment
// itself the answer is -pen, and at the stroke's rim it is 0.
float Line(Vec2 point, Vec2 from, Vec2 to, float pen = Pen) {
    return Distance(Vec3(point, 0), ClosestOnSegment({point, 0}, {from, 0}, {to, 0})) - pen;
}

float Path(Vec2 point, std::initializer_list<Vec2> corners, float pen = Pen) {
    float distance = Infinity;
    for (const Vec2* corner = corners.begin() + 1; corner != corners.end(); ++corner)
        distance = Min(distance, Line(point, corner[-1], *corner, pen));
    return distance;
}

// A ring, not a disc: radius 0.7 with pen 0.15 covers 0.55 to 0.85 from the centre.
float Circle(Vec2 point, float radius, float pen = Pen) {
    return Abs(Length(point) - radius) - pen;
}

/// Maps a point into the upward one of `count` equal sectors, and onto its right half.
Vec2 Folded(Vec2 point, int count) {
    const float sector = 2 * Pi / float(count);
    // The angle runs from the upward axis. With six sectors of 60 degrees, 70 becomes 100, wraps
    // to 40 and ends at 10; 50 ends at -10, which Abs mirrors to 10 as well.
    const float angle = Abs(Repeat(std::atan2(point.x, point.y) + sector / 2, sector) - sector / 2);
    return Vec2(std::sin(angle), std::cos(angle)) * Length(point);
}

float Snowflake(Vec2 point) {
    const Vec2 arm = Folded(point, 6);
    return Min(Line(arm, {0, 0}, {0, 0.8f}, 0.06f), Line(arm, {0, 0.44f}, {0.21f, 0.63f}, 0.06f));
}

float Hand(Vec2 point) {
    constexpr float Finger = 0.1f;
    return std::min(
        {Line(point, {-0.24f, -0.2f}, {-0.24f, 0.62f}, Finger), Line(point, {0.03f, 0}, {0.03f, 0.76f}, Finger),
         Line(point, {0.3f, 0}, {0.3f, 0.66f}, Finger), Line(point, {0.57f, -0.36f}, {0.57f, 0.42f}, Finger),
         Line(point, {-0.14f, -0.64f}, {-0.66f, -0.1f}, 0.115f), Line(point, {0.08f, -0.44f}, {0.25f, -0.44f}, 0.42f),
         Line(point, {-0.14f, -0.12f}, {0.47f, -0.12f}, 0.2f)});
}

float Headlight(Vec2 point) {
    // Max cuts the stretched disc off left of x = 0.02, which leaves a D.
    const float lamp = Max(Length((point - Vec2(0.1f, 0)) * Vec2(0.72f, 1)) - 0.56f, 0.02f - point.x);
    const auto ray = [&](float y) { return Line(point, {-0.22f, y}, {-0.78f, y - 0.14f}); };
    return std::min({lamp, ray(0.44f), ray(0.04f), ray(-0.36f)});
}

float Hazard(Vec2 point) {
    const Vec2 corner = Folded(point + Vec2(0, 0.2f), 3);
    // Half an edge, from a corner to the edge's middle; the folding makes the whole triangle of
    // it.
    const auto triangle = [&](float size) { return Line(corner, {0, size}, Vec2(0.433f, 0.25f) * size, 0.065f); };
    return Min(triangle(0.9f), triangle(0.38f));
}

float Handbrake(Vec2 point) {
    const float shoes = Max(Circle(point, 0.84f, 0.06f), Abs(point.y) - Abs(point.x) * 0.85f);
    const float bowl = Max(Circle(point - Vec2(0.04f, 0.11f), 0.16f, 0.06f), 0.04f - point.x);
    const float stem = Min(Path(point, {{-0.15f, -0.29f}, {-0.15f, 0.27f}, {0.04f, 0.27f}}, 0.06f),
                           Line(point, {-0.15f, -0.05f}, {0.04f, -0.05f}, 0.06f));
    return std::min({shoes, Circle(point, 0.58f, 0.06f), bowl, stem});
}

float Door(Vec2 point) {
    const float outline =
        Path(point, {{-0.7f, 0}, {-0.08f, 0.7f}, {0.68f, 0.7f}, {0.68f, -0.7f}, {-0.7f, -0.7f}, {-0.7f, 0}});
    return std::min({outline, Line(point, {-0.7f, 0}, {0.68f, 0}), Line(point, {0.2f, -0.26f}, {0.42f, -0.26f})});
}

float Wheel(Vec2 point) {
    return std::min(
        {Circle(point, 0.7f, 0.15f), Line(Folded(point, 5), {0, 0.2f}, {0, 0.6f}), Circle(point, 0.16f, 0.08f)});
}

using Drawing = float (*)(Vec2 point);

ui::Sprite Drawn(Drawing drawing) {
    const auto texture = Textures::Generate(IconTexels, IconTexels, [&](Vec2 uv) {
        // Alpha is 0.5 on the edge, 0.25 at 0.08 outside it, and 1 from 0.16 inside.
        return Colors::White.WithAlpha(Clamp01(0.5f - drawing(uv * 2.f - 1.f) / (2 * Spread)));
    });
    texture->wrap = Texture::Wrap::Clamp;
    texture->filter = Texture::Filter::Linear;
    return {.texture = texture, .distanceField = true};
}

}  // namespace

ui::Sprite Icon(std::string_view name) {
    static const std::map<std::string_view, Drawing> drawings = {
        {"snowflake", Snowflake}, {"hand", Hand}, {"headlight", Headlight}, {"hazard", Hazard},
        {"handbrake", Handbrake}, {"door", Door}, {"wheel", Wheel},
    };
    static std::map<Drawing, ui::Sprite> drawn;

    const auto own = drawings.find(name);
    if (own == drawings.end())
        return ui::Sprite::Icon(name);
    // The first request inserts an empty sprite here, which the check below then fills.
    ui::Sprite& sprite = drawn[own->second];
    if (!sprite)
        sprite = Drawn(own->second);
    return sprite;
}

ui::Image& AddIcon(Object& parent, std::string name, std::string_view icon, const IconLook& look) {
    ui::Image& image = AddPicture(parent, std::move(name), Icon(icon), Sized(look.at, Vec2(look.size)));
    image.color = look.color;
    return image;
}

ui::Image& AddPicture(Object& parent, std::string name, ui::Sprite sprite, const ui::Placement& at) {
    ui::Image& image = ui::AddBox(parent, std::move(name), at).Add<ui::Image>();
    image.sprite = std::move(sprite);
    image.keepAspect = true;
    return image;
}

}  // namespace Tavrin::Kit
