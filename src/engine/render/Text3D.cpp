/*
 * Lays out text in millimetres and draws it in the object's plane, over a plate if there is one.
 * DrawnBounds and Fill both start with UpdateLayout, which renews _layout and _area when the text,
 * style or box has changed. The bounds, the plate and the letters' origin all follow from _area.
 * Colours are applied while drawing, so changing them costs no new layout.
 */
#include "engine/render/Text3D.h"

#include "engine/render/Fonts.h"

#include <array>
#include <cmath>
#include <vector>

namespace engine {
namespace {

/// Text is set in millimetres, where the typesetter's tolerances are small.
constexpr float UnitsPerMetre = 1000;
/// Around the lines, in ems: wider at the sides, so that the round ends clear the first and last letters.
constexpr Vec2 PlateMargin{0.45f, 0.12f};
constexpr int StepsPerCorner = 5;

}  // namespace

std::optional<Bounds> Text3D::DrawnBounds(const View& view) {
    // Points from the eye to the text, so a negative product with the forward axis means that the
    // text is seen from behind.
    const Vec3 sight = view.IsOrthographic() ? view.Forward() : Owner().Position() - view.Position();
    if (text.empty() || (oneSided && Dot(sight, Owner().Forward()) < 0))
        return {};
    UpdateLayout();
    const Rect area = plate ? PlateArea() : _area;
    const Bounds local{Vec3(area.min / UnitsPerMetre, 0), Vec3(area.max / UnitsPerMetre, 0)};
    return local.Transformed(Owner().WorldMatrix());
}

void Text3D::Fill(DrawList& list, const View&) {
    UpdateLayout();
    if (plate) {
        // PlateArea is measured from the object's origin, but the letters from the corner
        // _area.min, hence the two transforms. The plate goes first because it lies in the same
        // plane as the letters.
        list.SetTransform(Owner().WorldMatrix() * Compose({}, {}, Vec3(1 / UnitsPerMetre)));
        FillPlate(list);
    }
    list.SetTransform(Owner().WorldMatrix() * Compose(Vec3(_area.min / UnitsPerMetre, 0), {}, Vec3(1 / UnitsPerMetre)));
    for (const TextLayout::Letter& letter : _layout.letters) {
        const Fonts::Glyph& glyph = Fonts::GlyphOf(letter.typeface, letter.character);
        if (!glyph.page)
            continue;
        list.SetStyle({.texture = glyph.page, .distanceField = true, .onTop = onTop});
        list.AddRect(letter.Bounds(), letter.Ink(color), glyph.uv);
    }
}

Rect Text3D::PlateArea() const {
    const Vec2 margin = PlateMargin * style.size * UnitsPerMetre;
    return {_area.min - margin, _area.max + margin};
}

void Text3D::FillPlate(DrawList& list) const {
    list.SetStyle({.onTop = onTop});
    const Rect area = PlateArea();
    const Vec2 size = area.max - area.min;
    // Half the shorter side, so a plate of 100 by 40 gets a radius of 20 and ends in half circles.
    const float radius = 0.5f * std::min(size.x, size.y);
    // A fan from the middle round four quarter circles, one in each corner.
    std::vector<DrawVertex> vertices{{Vec3(0.5f * (area.min + area.max), 0), {0.5f, 0.5f}, *plate}};
    // Counter-clockwise from the upper right, in step with the angle below, which starts corner 1
    // at 90 degrees and ends it at 180.
    const std::array<Vec2, 4> centres{
        Vec2(area.max.x - radius, area.max.y - radius), Vec2(area.min.x + radius, area.max.y - radius),
        Vec2(area.min.x + radius, area.min.y + radius), Vec2(area.max.x - radius, area.min.y + radius)};
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= StepsPerCorner; ++step) {
            const float angle = (corner + static_cast<float>(step) / StepsPerCorner) * 0.5f * Pi;
            const Vec2 at = centres[corner] + radius * Vec2(std::cos(angle), std::sin(angle));
            vertices.push_back({Vec3(at, 0), {0.5f, 0.5f}, *plate});
        }
    std::vector<std::uint32_t> indices;
    const auto rim = static_cast<std::uint32_t>(vertices.size() - 1);
    // The rim has 24 points. The remainder closes the fan: the last triangle is 0, 24, 1.
    for (std::uint32_t i = 0; i < rim; ++i)
        indices.insert(indices.end(), {0, 1 + i, 1 + (i + 1) % rim});
    list.AddTriangles(vertices, indices);
}

void Text3D::UpdateLayout() {
    if (_laidOut == std::tie(text, style, box))
        return;
    _laidOut = {text, style, box};

    TextStyle scaled = style;
    scaled.size *= UnitsPerMetre;
    scaled.minSize *= UnitsPerMetre;
    const Vec2 room = box * UnitsPerMetre;
    _layout = TextLayout::Of(text, scaled, room);
    const Vec2 size = _layout.SizeOfBox(room);
    // Puts the origin at the aligned point: centred text of 200 by 100 reaches from (-100, -50) to
    // (100, 50).
    _area = {-style.align * size, (1.f - style.align) * size};
}

}  // namespace engine
