// The steps of Shape that paint it and bake shading into its colours.

#include "engine/geometry/Shape.h"

#include <array>

namespace engine {
namespace {

/// The cells of a grid that some face passes through.
class SolidCells {
public:
    // Cells grow past the wanted size when the box would need more than about eight million of
    // them: a 10 m cube baked with a reach of 0.2 gets cells of about 5.2 cm instead of 2.5 cm.
    // The origin lies one cell below the bounds and the count has room to spare, so the bounds
    // never touch the grid's edge.
    SolidCells(Bounds bounds, float wantedSize) {
        constexpr float MostCells = 8e6f;
        const Vec3 span = bounds.Size() + 2 * wantedSize;
        _size = Max(wantedSize, std::cbrt(span.x * span.y * span.z / MostCells));
        _origin = bounds.min - _size;
        _count = glm::ivec3(bounds.Size() / _size) + 3;
        _solid.resize(std::size_t(_count.x) * _count.y * _count.z);
    }

    float CellSize() const { return _size; }

    void Fill(const Shape& shape) {
        for (const Shape::Face& face : shape.faces)
            Fill(shape.vertices[face.corners[0]].position, shape.vertices[face.corners[1]].position,
                 shape.vertices[face.corners[2]].position);
    }

    bool IsSolid(Vec3 point) const {
        const int index = IndexOf(point);
        return index >= 0 && _solid[index];
    }

private:
    // Walks lines parallel to bc, from the point a to the edge bc itself, and marks samples less
    // than one cell apart. The + 1 keeps both divisors above zero for a face shrunk to a point.
    void Fill(Vec3 a, Vec3 b, Vec3 c) {
        const int lines = int(Max(Distance(a, b), Distance(a, c)) / _size) + 1;
        for (int line = 0; line <= lines; ++line) {
            const Vec3 from = Lerp(a, b, float(line) / lines), to = Lerp(a, c, float(line) / lines);
            const int points = int(Distance(from, to) / _size) + 1;
            for (int point = 0; point <= points; ++point) {
                if (const int index = IndexOf(Lerp(from, to, float(point) / points)); index >= 0)
                    _solid[index] = 1;
            }
        }
    }

    int IndexOf(Vec3 point) const {
        const Vec3 at = (point - _origin) / _size;
        // Tested before the conversion to int, which rounds toward zero and would bring -0.5 into
        // cell 0.
        if (at.x < 0 || at.y < 0 || at.z < 0 || at.x >= _count.x || at.y >= _count.y || at.z >= _count.z)
            return -1;
        return (int(at.z) * _count.y + int(at.y)) * _count.x + int(at.x);
    }

    float _size;
    Vec3 _origin;
    glm::ivec3 _count;
    std::vector<std::uint8_t> _solid;
};

constexpr int RayCount = 12;
constexpr int CellsPerReach = 8;

/// Spread over the half sphere round +z, and kept clear of its rim, where a face would shade itself.
std::array<Vec3, RayCount> SkyRays() {
    constexpr float GoldenAngle = 2.39996f;
    std::array<Vec3, RayCount> rays;
    for (int i = 0; i < RayCount; ++i) {
        // The square root gives each ray an equal share of the disc, so they crowd toward the
        // normal. The last ray has a spread of 0.93 and still rises 0.37 along it.
        const float spread = 0.95f * std::sqrt((i + 0.5f) / RayCount);
        rays[i] = {spread * std::cos(i * GoldenAngle), spread * std::sin(i * GoldenAngle),
                   std::sqrt(1 - spread * spread)};
    }
    return rays;
}

/// 0 in the open, 1 when shut in.
float Enclosure(const Shape::Vertex& vertex, const SolidCells& cells, const Occlusion& occlusion) {
    static const std::array<Vec3, RayCount> rays = SkyRays();
    // The helper axis must not be parallel to the normal, or the cross product would vanish.
    const Vec3 across = Normalized(Cross(vertex.normal, Abs(vertex.normal.y) < 0.9f ? Axis::Up : Axis::Right));
    const glm::mat3 axes(across, Cross(vertex.normal, across), vertex.normal);
    const float step = cells.CellSize();
    // Lifted off the surface so that the cells filled by the vertex's own face don't count as
    // darkness.
    const Vec3 start = vertex.position + vertex.normal * (1.3f * step);
    float sum = 0;
    for (Vec3 ray : rays) {
        const Vec3 direction = axes * ray;
        for (float distance = step; distance <= occlusion.reach; distance += step) {
            const Vec3 point = start + direction * distance;
            if (point.y < occlusion.ground || cells.IsSolid(point)) {
                // Only the first hit on a ray counts, and a near one counts for more: with a reach
                // of 0.2, a hit at 0.05 adds 0.875 and one at the full reach 0.5.
                sum += 1 - 0.5f * distance / occlusion.reach;
                break;
            }
        }
    }
    return sum / RayCount;
}

}  // namespace

Shape& Shape::Paint(Surface surface) {
    for (Vertex& vertex : vertices)
        vertex.color = surface.color;
    for (Face& face : faces)
        face.material = surface.material;
    return *this;
}

// Colours belong to vertices, which faces may share. Taking the faces out first gives them
// vertices of their own, so the paint can't bleed into their neighbours.
Shape& Shape::PaintWhere(Surface surface, const FaceFilter& matches) {
    return Add(Take(matches).Paint(surface));
}

Shape& Shape::Recolor(const std::function<Color(const Vertex&)>& colorOf) {
    for (Vertex& vertex : vertices)
        vertex.color = colorOf(vertex);
    return *this;
}

Shape& Shape::Tint(Color color) {
    return Recolor([&](const Vertex& vertex) { return vertex.color * color; });
}

Shape& Shape::DarkenBelow(float y, float factor) {
    const float bottom = Extent().min.y;
    // Nothing lies below `y` here, and a flat shape would leave no height to fade over.
    if (y <= bottom)
        return *this;
    return Recolor([&](const Vertex& vertex) {
        return vertex.color.Shaded(Lerp(1, factor, InverseLerp(y, bottom, vertex.position.y)));
    });
}

Shape& Shape::Mottle(float amount, float size) {
    return Recolor([&](const Vertex& vertex) {
        const Vec3 at = vertex.position / size;
        // The shares of height keep vertices above one another from getting the same noise, which
        // would streak the walls. Noise of 0.5 leaves a colour as it is.
        return vertex.color.Shaded(1 + amount * (2 * Noise(at.x + 0.7f * at.y, at.z + 1.3f * at.y) - 1));
    });
}

Shape& Shape::BakeOcclusion(Occlusion occlusion, const Shape& surroundings) {
    const Bounds own = Extent();
    // Grown by the reach, because rays leave the shape and must find the surroundings there.
    // Whatever lies outside the grid is skipped while filling.
    SolidCells cells({own.min - occlusion.reach, own.max + occlusion.reach}, occlusion.reach / CellsPerReach);
    cells.Fill(*this);
    cells.Fill(surroundings);
    return Recolor([&](const Vertex& vertex) {
        return vertex.color.Shaded(1 - occlusion.strength * Enclosure(vertex, cells, occlusion));
    });
}

}  // namespace engine
