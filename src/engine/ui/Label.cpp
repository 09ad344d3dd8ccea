/*
 * Keeps a text's layout, wanted sizes and quads, and rebuilds them only when what they were made
 * from changes. SetText and SetStyle go through Changed, which empties the size caches and tells
 * the box. Paint compares the inputs of its last quads with the present ones and draws the kept
 * quads if they agree.
 */
#include "engine/ui/Label.h"

#include "engine/ui/Painter.h"

namespace engine::ui {

void Label::SetText(std::string_view text) {
    if (_text == text)
        return;
    _text = text;
    Changed();
}

void Label::SetStyle(const TextStyle& style) {
    if (std::exchange(_style, style) != style)
        Changed();
}

const TextLayout& Label::Layout() const {
    const Box* box = Owner().Get<Box>();
    const Vec2 size = box ? box->Size() : Vec2(Infinity);
    // Changed empties the optional, which differs from any size, so a new text is laid out even in
    // a box that kept its size.
    if (std::exchange(_laidOutIn, size) != size)
        _layout = TextLayout::Of(_text, _style, size);
    return _layout;
}

float Label::WantedWidth() const {
    if (!_wantedWidth)
        _wantedWidth = std::ceil(TextLayout::Of(_text, _style, Vec2(Infinity)).size.x);
    return *_wantedWidth;
}

float Label::WantedHeight(float width) const {
    // One width is remembered: asking for 200, 300 and 200 again sets the text three times.
    if (!_wantedSize || _wantedSize->x != width)
        _wantedSize = Vec2(width, std::ceil(TextLayout::Of(_text, _style, {width, Infinity}).size.y));
    return _wantedSize->y;
}

void Label::Paint(Painter& painter, Rect area) const {
    const float reach = painter.TextReach();
    const bool same = _mesh && _mesh->text == _text && _mesh->style == _style && _mesh->area == area &&
                      _mesh->color == color && _mesh->shadow == shadow && _mesh->reach == reach &&
                      !_mesh->quads.PagesChanged();
    if (!same) {
        _mesh = Mesh{.text = _text,
                     .style = _style,
                     .area = area,
                     .color = color,
                     .shadow = shadow,
                     .reach = reach,
                     .quads = {}};
        // The halo goes in first so that the letters cover it. It fades with the text: alphas of
        // 0.5 and 0.5 give 0.25.
        if (shadow.a > 0)
            _mesh->quads.AddHalo(Layout(), area.min, shadow.WithAlpha(shadow.a * color.a));
        _mesh->quads.AddText(Layout(), area.min, color, reach);
    }
    painter.Draw(_mesh->quads);
}

void Label::OnEnable() {
    if (Box* box = Owner().Get<Box>())
        box->ContentChanged();
}

void Label::Changed() {
    _wantedWidth.reset();
    _wantedSize.reset();
    _laidOutIn.reset();
    OnEnable();
}

}  // namespace engine::ui
