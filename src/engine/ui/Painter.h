#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Object.h"

namespace engine::ui {

/// Triangles as last placed in the world, with the pose and tint that placed them.
struct PlacedTriangles {
    std::optional<Mat4> matrix;
    Color tint;
    std::vector<DrawVertex> vertices;
};

/// A text's quads in its object's space, in runs that share a style, with the versions of the pages they read.
struct TextMesh {
    struct Run {
        DrawList::Style style;
        std::uint32_t pageVersion = 0;
        std::vector<DrawVertex> vertices;
        std::vector<std::uint32_t> indices;
        mutable PlacedTriangles placed;
    };
    std::vector<Run> runs;

    /// The letters' quads reach `reach` beyond their outlines, or as far as their pictures do if that is less.
    void AddText(const TextLayout& layout, Vec2 corner, Color color, float reach = Infinity);
    /// A blur in the text's form.
    void AddHalo(const TextLayout& layout, Vec2 corner, Color color);
    /// Whether a page that it reads has been drawn on since.
    bool PagesChanged() const;

private:
    void AddQuad(const DrawList::Style& style, Rect area, Rect uv, Color color);
};

/// Turns a tree of graphics into triangles. A graphic paints in its object's space, and the painter applies the
/// pose, the tint and the cuts that hold there.
class Painter {
public:
    /// Cuts off what is painted while it lives.
    class Cut {
    public:
        /// Keeps the side of the line through `point` towards which `normal` points.
        Cut(Painter& painter, Vec2 point, Vec2 normal);
        /// Keeps the inside.
        Cut(Painter& painter, Rect area);
        Cut(const Cut&) = delete;
        ~Cut() { _painter._planes.resize(_planesBefore); }

    private:
        Painter& _painter;
        std::size_t _planesBefore;
    };

    static constexpr float Invisible = 1.f / 255;  ///< an alpha below it shows nothing

    /// On the screen.
    explicit Painter(DrawList& list);
    /// In the world, seen from afar, or at a slant, which this scale does not tell.
    Painter(DrawList& list, float pixelsPerWorldUnit);

    /// The object and its active descendants, but for other canvases.
    void PaintTree(const Object& root);

    /// The width of a pixel in the space that is being painted.
    float PixelSize() const;
    /// How far beyond its outline a letter may show, in the space that is being painted.
    float TextReach() const;

    void Triangles(const DrawList::Style& style, std::span<const DrawVertex> vertices,
                   std::span<const std::uint32_t> indices);
    /// The same, but placing the vertices again only if the pose or tint has changed since `placed` was filled.
    void Triangles(const DrawList::Style& style, std::span<const DrawVertex> vertices,
                   std::span<const std::uint32_t> indices, PlacedTriangles& placed);
    void Quad(const DrawList::Style& style, Rect area, Rect uv, Color color);
    void Text(const TextLayout& layout, Vec2 corner, Color color);
    /// A blur in the text's form.
    void Halo(const TextLayout& layout, Vec2 corner, Color color);
    void Draw(const TextMesh& mesh);

private:
    void PaintObject(const Object& object, const Mat4& parentMatrix, Color parentTint);
    /// With the pose and tint applied.
    DrawVertex Placed(const DrawVertex& vertex) const;
    void AddPlaced(const DrawList::Style& style, std::span<const DrawVertex> vertices,
                   std::span<const std::uint32_t> indices);
    void AddPlane(Vec2 point, Vec2 normal);
    void AddCutTriangle(std::vector<DrawVertex> polygon);

    DrawList& _list;
    float _pixelsPerWorldUnit = 1;
    bool _onScreen = true;
    Mat4 _matrix;
    Color _tint = Colors::White;
    std::vector<Vec4> _planes;        ///< in the world; what is kept lies on their positive sides
    std::vector<DrawVertex> _placed;  ///< kept, so that painting allocates nothing for most triangles
};

}  // namespace engine::ui
