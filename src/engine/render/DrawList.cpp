/*
 * Gathers triangles into shared vertex and index arrays, and cuts the indices into batches where
 * the style changes. Quads, rectangles and sprites only lay out corners; all of them end in
 * AddTriangles, which applies the current style and transform.
 */
#include "engine/render/DrawList.h"

namespace engine {

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    ResetStyleAndTransform();
}

void DrawList::ResetStyleAndTransform() {
    _style = {};
    _transform.reset();
}

void DrawList::AddTriangles(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices) {
    // Only the last batch can grow, which keeps the drawing order: styles A, B, A give three
    // batches.
    if (_batches.empty() || _batches.back().style != _style)
        _batches.push_back({.style = _style, .firstIndex = std::uint32_t(_indices.size())});
    _batches.back().indexCount += std::uint32_t(indices.size());

    // Taken before the vertices are appended: with 4 already stored, indices 0, 1, 2 become 4, 5,
    // 6.
    auto first = std::uint32_t(_vertices.size());
    for (std::uint32_t index : indices)
        _indices.push_back(first + index);
    for (DrawVertex vertex : vertices) {
        if (_transform)
            vertex.position = TransformPoint(*_transform, vertex.position);
        _vertices.push_back(vertex);
    }
}

void DrawList::AddQuad(const std::array<DrawVertex, 4>& corners) {
    // The halves share the diagonal from corner 0 to corner 2.
    static constexpr std::uint32_t Halves[] = {0, 1, 2, 0, 2, 3};
    AddTriangles(corners, Halves);
}

void DrawList::AddRect(const Rect& rect, Color color, const Rect& uv) {
    AddQuad({{{{rect.min, 0}, uv.min, color},
              {{rect.min.x, rect.max.y, 0}, {uv.min.x, uv.max.y}, color},
              {{rect.max, 0}, uv.max, color},
              {{rect.max.x, rect.min.y, 0}, {uv.max.x, uv.min.y}, color}}});
}

void DrawList::AddSprite(Vec3 center, Vec3 right, Vec3 up, Color color) {
    AddQuad({{{center - right - up, {0, 0}, color},
              {center - right + up, {0, 1}, color},
              {center + right + up, {1, 1}, color},
              {center + right - up, {1, 0}, color}}});
}

}  // namespace engine
