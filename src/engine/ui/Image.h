#pragma once

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

/// The form and trim of an image, sharp at any scale. The image's alpha fades the trim too.
struct Shape {
    static constexpr float Round = 1e6f;

    float radius = 0;  ///< of the corners; Round makes a disc or a pill
    float hollow = 0;  ///< above 0, only a band this wide along the edge is filled
    float shade = 1;   ///< brightness at the bottom, against 1 at the top
    float outlineWidth = 0;
    Color outline = Colors::White;
    float shadowBlur = 0;
    Color shadow = Colors::Black;

    bool operator==(const Shape&) const = default;
};

/// Which part of an image its fill shows.
enum class FillMode { Whole, FromLeft, FromRight, FromBottom, Clockwise };

/// A sprite or, without one, a plain shape.
class Image final : public Graphic {
public:
    Sprite sprite;
    Shape shape;
    bool keepAspect = false;  ///< an icon always does
    FillMode fillMode = FillMode::Whole;
    float fillStart = 0;    ///< degrees clockwise from the top at which a clockwise fill begins
    float fillSweep = 360;  ///< degrees that it covers when full
    FIELDS(Image, sprite, shape, keepAspect, fillMode, fillStart, fillSweep, _fill)

    float Fill() const { return _fill; }
    /// Clamps to 0..1, and takes NaN as 0.
    void SetFill(float fill) { _fill = std::isnan(fill) ? 0 : Clamp01(fill); }

    void Paint(Painter& painter, Rect area) const override;

    /// Triangles of a shape, in its object's space.
    struct ShapePiece {
        std::vector<DrawVertex> vertices;
        std::vector<std::uint32_t> indices;
        PlacedTriangles placed;
    };

private:
    void PaintWhole(Painter& painter, Rect area) const;
    void PaintShape(Painter& painter, Rect area) const;
    void PaintTexture(Painter& painter, Rect area) const;
    void PaintClockwise(Painter& painter, Rect area) const;

    /// Triangles in the object's space, with what they were built from.
    struct ShapeMesh {
        Rect area;
        Color color;
        Shape shape;
        float pixelSize = 0;
        std::vector<ShapePiece> pieces;
    };

    float _fill = 1;
    /// Building a shape's mesh costs more than drawing it: it is kept until one of its inputs changes.
    mutable std::optional<ShapeMesh> _shapeMesh;
};

}  // namespace engine::ui
