// The steps of Shape that make new vertices: smoothing, subdividing and cutting.

#include "engine/geometry/Shape.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace engine {
namespace {

// Corners are matched on a grid of 0.1 mm: 0.50002 and 0.50004 both round to 5000. Positions have
// to stay within about 214 km of the origin to fit an int.
constexpr float WeldsPerMetre = 10000;

/// A corner of a face, with its position rounded so that sorting brings touching corners together.
struct Corner {
    std::array<int, 3> cell;
    std::uint32_t face;
    std::uint32_t index;  ///< 0..2

    // Compares the members in order, so `cell` has to stay first. Face and index only break ties,
    // which makes the sorted order the same on every run.
    auto operator<=>(const Corner&) const = default;
};

std::vector<Corner> SortedCorners(const Shape& shape) {
    std::vector<Corner> corners;
    corners.reserve(shape.faces.size() * 3);
    for (std::uint32_t face = 0; face < shape.faces.size(); ++face) {
        for (std::uint32_t index = 0; index < 3; ++index) {
            const Vec3 cell = glm::round(shape.vertices[shape.faces[face].corners[index]].position * WeldsPerMetre);
            corners.push_back({{int(cell.x), int(cell.y), int(cell.z)}, face, index});
        }
    }
    std::ranges::sort(corners);
    return corners;
}

/// Looks for an equal vertex from `first` on, and adds one if there is none.
std::uint32_t FindOrAdd(std::vector<Shape::Vertex>& vertices, std::size_t first, const Shape::Vertex& vertex) {
    // Positions are not compared: the caller passes as `first` the start of the vertices made for
    // the current place. That also keeps this linear search short.
    for (std::size_t i = first; i < vertices.size(); ++i) {
        const Shape::Vertex& other = vertices[i];
        if (Dot(other.normal, vertex.normal) > 0.9999f && other.uv == vertex.uv && other.color == vertex.color)
            return std::uint32_t(i);
    }
    vertices.push_back(vertex);
    return std::uint32_t(vertices.size() - 1);
}

/// A face seen from above.
struct Plan {
    Vec2 corners[3];
    float area;  ///< twice, and negative if it runs the other way round
    Vec2 low, high;

    // Twice the signed area of the triangle that two edges span; its sign tells which way b turns
    // from a.
    static float Turn(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

    Plan(const Shape& shape, const Shape::Face& face) {
        for (int i = 0; i < 3; ++i) {
            const Vec3 position = shape.vertices[face.corners[i]].position;
            corners[i] = {position.x, position.z};
        }
        area = Turn(corners[1] - corners[0], corners[2] - corners[0]);
        low = glm::min(corners[0], glm::min(corners[1], corners[2]));
        high = glm::max(corners[0], glm::max(corners[1], corners[2]));
    }

    /// How much each corner counts at a point.
    Vec3 WeightsAt(Vec2 point) const {
        // The sign of `area` cancels out, so either winding works, but an area of zero must be
        // ruled out beforehand. The weights add up to 1, and outside the triangle some are
        // negative.
        const Vec2 offset = point - corners[0];
        const float u = Turn(offset, corners[2] - corners[0]) / area, v = Turn(corners[1] - corners[0], offset) / area;
        return {1 - u - v, u, v};
    }

    /// Cuts off what lies outside it.
    std::vector<Vec2> Clip(std::vector<Vec2> polygon) const {
        // Cuts the polygon by one edge after another and keeps the inner side. A triangle can come
        // out with up to six corners, or with none. The polygon's own winding survives, which
        // CutOver relies on.
        for (int edge = 0; edge < 3 && !polygon.empty(); ++edge) {
            const Vec2 from = corners[edge], along = corners[(edge + 1) % 3] - from;
            // Multiplying by the area makes the inside positive for both windings.
            const auto side = [&](Vec2 point) { return Turn(along, point - from) * area; };
            std::vector<Vec2> kept;
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
                const float sideA = side(a), sideB = side(b);
                if (sideA >= 0)
                    kept.push_back(a);
                // The two signs differ here, so the divisor can't be zero. With sides 3 and -1 the
                // new point lies three quarters of the way to b. A corner exactly on the edge may
                // come out twice; the sliver this makes has no area and AddFace drops it.
                if ((sideA < 0) != (sideB < 0))
                    kept.push_back(a + (b - a) * (sideA / (sideA - sideB)));
            }
            polygon = std::move(kept);
        }
        return polygon;
    }

    bool Overlaps(const Plan& other) const {
        return glm::all(glm::lessThanEqual(low, other.high)) && glm::all(glm::lessThanEqual(other.low, high));
    }
};

Shape::Vertex Between(const Shape::Vertex& a, const Shape::Vertex& b) {
    return {(a.position + b.position) / 2.f, Normalized(a.normal + b.normal), (a.uv + b.uv) / 2.f,
            Lerp(a.color, b.color, 0.5f)};
}

}  // namespace

Shape& Shape::Smooth(float creaseDegrees) {
    // The cap lets a face match itself and its coplanar neighbours at 0 degrees, where rounding
    // could put their cosine just under 1.
    const float leastCosine = Min(std::cos(Radians(creaseDegrees)), 0.9999f);
    std::vector<Vec3> weighted, unit;
    for (const Face& face : faces) {
        const Vec3 normal = AreaNormal(face);
        // The length is kept, so a face of 2 square metres pulls the blend twice as hard as one of
        // 1. A face without area adds nothing, and takes Up as its direction to avoid dividing by
        // zero.
        weighted.push_back(normal);
        unit.push_back(SquaredLength(normal) > 0 ? normal / Length(normal) : Axis::Up);
    }

    const std::vector<Corner> corners = SortedCorners(*this);
    std::vector<Vertex> smoothed;
    // Each pass handles the corners of one place, whichever vertices they came from, so normals
    // blend across uv and colour seams as well.
    for (auto begin = corners.begin(), end = begin; begin != corners.end(); begin = end) {
        end = std::find_if(begin, corners.end(), [&](const Corner& corner) { return corner.cell != begin->cell; });
        const std::size_t firstHere = smoothed.size();
        for (auto corner = begin; corner != end; ++corner) {
            Vec3 sum;
            for (auto other = begin; other != end; ++other) {
                if (Dot(unit[corner->face], unit[other->face]) >= leastCosine)
                    sum += weighted[other->face];
            }
            // The old vertices stay untouched until the end, and each face corner is visited once,
            // so this index still refers to them when it is read.
            std::uint32_t& index = faces[corner->face].corners[corner->index];
            Vertex vertex = vertices[index];
            vertex.normal = SquaredLength(sum) > 0 ? sum / Length(sum) : unit[corner->face];
            index = FindOrAdd(smoothed, firstHere, vertex);
        }
    }
    vertices = std::move(smoothed);
    return *this;
}

Shape& Shape::Subdivide(float longestEdge) {
    std::unordered_map<std::uint64_t, std::uint32_t> middles;
    const auto middleOf = [&](std::uint32_t a, std::uint32_t b) {
        // The smaller index goes first, so the edge 7-3 of one face and 3-7 of its neighbour find
        // the same middle vertex.
        const std::uint64_t edge = std::uint64_t(std::min(a, b)) << 32 | std::max(a, b);
        const auto [entry, isNew] = middles.try_emplace(edge, std::uint32_t(vertices.size()));
        if (isNew)
            vertices.push_back(Between(vertices[a], vertices[b]));
        return entry->second;
    };
    const auto edgeLength = [&](const Face& face, int from) {
        return Distance(vertices[face.corners[from]].position, vertices[face.corners[(from + 1) % 3]].position);
    };

    // Whether an edge is halved depends on its length alone, so neighbours always agree and no crack opens.
    for (std::size_t i = 0; i < faces.size();) {
        // A copy, because push_back below may move the faces.
        const Face face = faces[i];
        const int longest = std::ranges::max({0, 1, 2}, {}, [&](int from) { return edgeLength(face, from); });
        // Written as a negation so that a length that is not a number ends the splitting.
        // `longestEdge` has to be above zero, or there would be no end to it.
        if (!(edgeLength(face, longest) > longestEdge)) {
            ++i;
            continue;
        }
        const std::uint32_t a = face.corners[longest];
        const std::uint32_t b = face.corners[(longest + 1) % 3];
        const std::uint32_t c = face.corners[(longest + 2) % 3];
        const std::uint32_t middle = middleOf(a, b);
        // `i` stays put, so this half is measured again at once, while the other half waits at the
        // end of the list. Both keep the winding. With a limit of 0.3, an edge of 1 m ends up as
        // four of 0.25.
        faces[i] = {{a, middle, c}, face.material};
        faces.push_back({{middle, b, c}, face.material});
    }
    return *this;
}

// Tests every face against every face of `below`, so the cost grows with the product of the two
// counts.
Shape& Shape::CutOver(const Shape& below) {
    constexpr float LeastArea = 1e-6f;
    Shape pieces;
    for (const Face& face : faces) {
        const Plan plan(*this, face);
        // Drops faces seen edge-on, such as walls, and protects the division in WeightsAt. The
        // area is doubled, so the limit is half a square millimetre.
        if (Abs(plan.area) < LeastArea)
            continue;
        for (const Face& under : below.faces) {
            const Plan beneath(below, under);
            if (Abs(beneath.area) < LeastArea || !plan.Overlaps(beneath))
                continue;
            std::vector<Vec2> piece = plan.Clip({beneath.corners, beneath.corners + 3});
            if (piece.size() < 3)
                continue;
            const auto first = std::uint32_t(pieces.vertices.size());
            for (Vec2 point : piece) {
                const Vec3 own = plan.WeightsAt(point), other = beneath.WeightsAt(point);
                // The colour is summed up from here, so it can't start from the default white.
                Vertex vertex{.color = Colors::Clear};
                float alpha = 0;
                for (int i = 0; i < 3; ++i) {
                    const Vertex& corner = vertices[face.corners[i]];
                    vertex.position += corner.position * own[i];
                    vertex.normal += corner.normal * own[i];
                    vertex.uv += corner.uv * own[i];
                    vertex.color = vertex.color + below.vertices[under.corners[i]].color * other[i];
                    alpha += corner.color.a * own[i];
                }
                vertex.normal = Normalized(vertex.normal);
                // The sum above blended in the alpha of `below` too; the layer's own replaces it.
                vertex.color.a = alpha;
                pieces.vertices.push_back(vertex);
            }
            // The clipped outline runs the way `beneath` does, and the faces must run the way this one does.
            const bool reversed = (plan.area < 0) != (beneath.area < 0);
            // AddFace may leave a triangle out, so the new faces are found by the old count and
            // not by the number of calls.
            const std::size_t faceCount = pieces.faces.size();
            // A piece is convex, being one triangle cut by another, so a fan from its first corner
            // fills it.
            for (auto i = std::uint32_t(1); i + 1 < piece.size(); ++i)
                pieces.AddFace(first, first + i + std::uint32_t(reversed), first + i + std::uint32_t(!reversed));
            for (std::size_t added = faceCount; added < pieces.faces.size(); ++added)
                pieces.faces[added].material = face.material;
        }
    }
    pieces.DropUnusedVertices();
    // Replaced only now, since the loops read this shape's vertices and faces to the end.
    return *this = std::move(pieces);
}

}  // namespace engine
