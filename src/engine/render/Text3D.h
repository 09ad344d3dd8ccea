#pragma once

#include "engine/render/ListRenderer.h"
#include "engine/render/TextLayout.h"

namespace engine {

/// Unlit text in its object's x-y plane, read looking along the forward axis. Sizes are in metres.
class Text3D final : public ListRenderer {
public:
    std::string text;
    TextStyle style{.size = 0.3f, .typeface = Typeface::Bold, .align = TextAlign::Center};
    Color color = Colors::White;
    Vec2 box{Infinity};  ///< to wrap and shrink in; the style's alignment names the point of it that is the origin
    bool oneSided = true;
    bool onTop = false;  ///< seen through everything
    /// A rounded plate of that colour behind the letters, which keeps them readable over a busy or bright background.
    std::optional<Color> plate;
    FIELDS(Text3D, text, style, color, box, oneSided, onTop, plate)

    std::optional<Bounds> DrawnBounds(const View& view) override;
    void Fill(DrawList& list, const View& view) override;

private:
    void UpdateLayout();
    /// The plate's extent around the letters, in the layout's units.
    Rect PlateArea() const;
    void FillPlate(DrawList& list) const;

    std::tuple<std::string, TextStyle, Vec2> _laidOut;
    TextLayout _layout;
    Rect _area;
};

}  // namespace engine
