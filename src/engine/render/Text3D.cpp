#include "engine/render/Text3D.h"

#include "engine/render/Fonts.h"

namespace engine {
namespace {

/// Text is set in millimetres, where the typesetter's tolerances are small.
constexpr float UnitsPerMetre = 1000;

}  // namespace

std::optional<Bounds> Text3D::DrawnBounds(const View& view) {
    const Vec3 sight = view.IsOrthographic() ? view.Forward() : Owner().Position() - view.Position();
    if (text.empty() || (oneSided && Dot(sight, Owner().Forward()) < 0))
        return {};
    UpdateLayout();
    const Bounds local{Vec3(_area.min / UnitsPerMetre, 0), Vec3(_area.max / UnitsPerMetre, 0)};
    return local.Transformed(Owner().WorldMatrix());
}

void Text3D::Fill(DrawList& list, const View&) {
    UpdateLayout();
    list.SetTransform(Owner().WorldMatrix() * Compose(Vec3(_area.min / UnitsPerMetre, 0), {}, Vec3(1 / UnitsPerMetre)));
    for (const TextLayout::Letter& letter : _layout.letters) {
        const Fonts::Glyph& glyph = Fonts::GlyphOf(letter.typeface, letter.character);
        if (!glyph.page)
            continue;
        list.SetStyle({.texture = glyph.page, .distanceField = true, .onTop = onTop});
        list.AddRect(letter.Bounds(), letter.Ink(color), glyph.uv);
    }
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
    _area = {-style.align * size, (1.f - style.align) * size};
}

}  // namespace engine
