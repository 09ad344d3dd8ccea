#pragma once

#include "engine/geometry/Texture.h"
#include "engine/math/Math.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace engine {

struct DrawVertex {
    Vec3 position;
    Vec2 uv;
    Color color = Colors::White;
    Color outlined = Colors::Clear;  ///< along a faded edge, as far in as its outline reaches
};

/// Unlit, blended, two-sided triangles, drawn in the order in which they were added. On the screen the positions are
/// pixels from the lower left.
class DrawList {
public:
    /// How triangles are drawn. Neighbours with equal styles share a draw call.
    struct Style {
        std::shared_ptr<Texture> texture;  ///< none is white
        std::optional<Rect> clip;          ///< in pixels; on the screen only
        /// The texture's alpha is a signed distance with the edge at a half, which stays sharp at any size.
        bool distanceField = false;
        /// Untextured: the first texture coordinate is how far in the edge's fade a point lies, from 0 outside to 1
        /// inside, so that an edge is soft over a pixel without a band of triangles of its own. It goes on rising by
        /// one a pixel inwards. The second is the width in pixels of an outline along the edge, in the outlined
        /// colour, which gives way to the colour over the next pixel inwards; 0 is none. Below 0 the fade eases in,
        /// as its square: a shadow's falls off so over the whole of its width.
        bool fadedEdges = false;
        bool additive = false;
        bool onTop = false;  ///< in the world: seen through everything

        bool operator==(const Style&) const = default;
    };

    struct Batch {
        Style style;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void Clear();
    void ResetStyleAndTransform();
    /// Holds for all that is added from now on.
    void SetStyle(Style style) { _style = std::move(style); }
    /// Applied to the positions of all that is added from now on.
    void SetTransform(const Mat4& transform) { _transform = transform; }

    /// `indices` count from the first of `vertices`.
    void AddTriangles(std::span<const DrawVertex> vertices, std::span<const std::uint32_t> indices);
    /// The corners go round the quad.
    void AddQuad(const std::array<DrawVertex, 4>& corners);
    /// At z = 0.
    void AddRect(const Rect& rect, Color color, const Rect& uv = {{0, 0}, {1, 1}});
    /// The whole texture, from `center - right - up` to `center + right + up`.
    void AddSprite(Vec3 center, Vec3 right, Vec3 up, Color color);

    const std::vector<DrawVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    std::vector<DrawVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
    Style _style;
    std::optional<Mat4> _transform;
};

}  // namespace engine
