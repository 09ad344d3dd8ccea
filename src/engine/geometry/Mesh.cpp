/*
 * Makes coarser copies of meshes and keeps a mesh's derived data in step with its vertices.
 * Simplified sorts vertices into cells, averages each cell into one vertex, then rewrites the
 * triangles through the old-to-new index table. The hashes and Canonical serve that pass alone.
 * The Mesh methods below work in place, and those that rewrite drawn data raise the version.
 */
#include "engine/geometry/Mesh.h"

#include <unordered_map>
#include <unordered_set>

namespace engine {
namespace {

/// The cube that a vertex lies in, the main direction of its normal, and its sub-mesh.
struct Cell {
    glm::ivec3 place;
    int facing = 0;
    int part = 0;

    bool operator==(const Cell&) const = default;
};

struct CellHash {
    std::size_t operator()(const Cell& cell) const {
        std::size_t hash = 0;
        for (int value : {cell.place.x, cell.place.y, cell.place.z, cell.facing, cell.part})
            hash = hash * 0x9e3779b97f4a7c15ull + std::size_t(std::uint32_t(value));
        return hash;
    }
};

/// Which of the six axis directions the normal is nearest.
int FacingOf(Vec3 normal) {
    Vec3 size = glm::abs(normal);
    int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
    return axis * 2 + int(normal[axis] < 0);
}

struct TriangleHash {
    std::size_t operator()(const glm::uvec3& corners) const {
        return (std::size_t(corners.x) * 0x9e3779b97f4a7c15ull ^ corners.y) * 0x9e3779b97f4a7c15ull ^ corners.z;
    }
};

/// The same triangle whichever corner it starts from; the winding tells its two sides apart.
glm::uvec3 Canonical(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (b < a && b < c)
        return {b, c, a};
    if (c < a && c < b)
        return {c, a, b};
    return {a, b, c};
}

}  // namespace

Mesh Simplified(const Mesh& mesh, float cellSize) {
    // An attribute counts only when it has one entry for each vertex; otherwise the copy goes
    // without it.
    const bool hasNormals = mesh.normals.size() == mesh.vertices.size();
    const bool hasUvs = mesh.uvs.size() == mesh.vertices.size();
    const bool hasColors = mesh.colors.size() == mesh.vertices.size();

    struct Sum {
        Vec3 position;
        Vec3 normal;
        Vec2 uv;
        glm::vec4 color{};
        int count = 0;
    };
    std::unordered_map<Cell, std::uint32_t, CellHash> cells;
    std::vector<Sum> sums;
    // Sub-meshes stay apart, so that their borders and colours hold.
    std::vector<int> partOf(mesh.vertices.size());
    // Runs backward so that a vertex used by several sub-meshes ends up with the lowest one.
    // Vertices that no triangle uses stay in part 0.
    for (int part = mesh.SubMeshCount() - 1; part >= 0; --part) {
        const Mesh::SubMesh run = mesh.SubMeshAt(part);
        for (std::uint32_t i = run.start; i < run.start + run.count; ++i)
            partOf[mesh.triangles[i]] = part;
    }
    std::vector<std::uint32_t> merged(mesh.vertices.size());
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        // Rounds down, not toward zero, or the cells on both sides of the origin would merge: at
        // size 0.5, 0.1 lies in cell 0 and -0.1 in cell -1. The size must be positive.
        Cell cell{glm::ivec3(glm::floor(mesh.vertices[i] / cellSize)), hasNormals ? FacingOf(mesh.normals[i]) : 0,
                  partOf[i]};
        // The number offered is the index that the new sum is about to get, so cells and `sums`
        // stay matched.
        auto [found, isNew] = cells.try_emplace(cell, std::uint32_t(sums.size()));
        if (isNew)
            sums.emplace_back();
        // Taken after the append, which may move the whole vector.
        Sum& sum = sums[found->second];
        sum.position += mesh.vertices[i];
        if (hasNormals)
            sum.normal += mesh.normals[i];
        if (hasUvs)
            sum.uv += mesh.uvs[i];
        if (hasColors)
            sum.color += glm::vec4(mesh.colors[i].r, mesh.colors[i].g, mesh.colors[i].b, mesh.colors[i].a);
        ++sum.count;
        merged[i] = found->second;
    }

    Mesh coarse;
    coarse.name = mesh.name;
    // Averages lie within the box of the vertices they come from, so bounds that held for the
    // original hold here.
    coarse.bounds = mesh.bounds;
    coarse.vertices.reserve(sums.size());
    coarse.normals.reserve(hasNormals ? sums.size() : 0);
    coarse.uvs.reserve(hasUvs ? sums.size() : 0);
    coarse.colors.reserve(hasColors ? sums.size() : 0);
    for (const Sum& sum : sums) {
        const float share = 1.f / float(sum.count);
        coarse.vertices.push_back(sum.position * share);
        // Opposed normals can cancel out, and a zero vector has no direction; up stands in for it.
        if (hasNormals)
            coarse.normals.push_back(SquaredLength(sum.normal) > 0 ? sum.normal / Length(sum.normal) : Axis::Up);
        if (hasUvs)
            coarse.uvs.push_back(sum.uv * share);
        if (hasColors) {
            const glm::vec4 color = sum.color * share;
            coarse.colors.push_back({color.x, color.y, color.z, color.w});
        }
    }
    for (int part = 0; part < mesh.SubMeshCount(); ++part) {
        const Mesh::SubMesh run = mesh.SubMeshAt(part);
        const auto start = std::uint32_t(coarse.triangles.size());
        std::unordered_set<glm::uvec3, TriangleHash> kept;
        for (std::uint32_t i = run.start; i + 2 < run.start + run.count; i += 3) {
            const std::uint32_t a = merged[mesh.triangles[i]], b = merged[mesh.triangles[i + 1]],
                                c = merged[mesh.triangles[i + 2]];
            // A triangle with two corners in one cell has collapsed. Of several that land on the
            // same three cells with the same winding, the first is kept.
            if (a != b && b != c && c != a && kept.insert(Canonical(a, b, c)).second)
                coarse.triangles.insert(coarse.triangles.end(), {a, b, c});
        }
        // Added even when no triangle is left in it, so that sub-mesh numbers still match those of
        // the original.
        if (!mesh.subMeshes.empty())
            coarse.subMeshes.push_back({start, std::uint32_t(coarse.triangles.size()) - start});
    }
    coarse.triangles.shrink_to_fit();
    return coarse;
}

void Mesh::RecalculateNormals() {
    std::vector<Vec3> sums(vertices.size());
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        // Its length is twice the face's area, so large faces weigh more in the average than small
        // ones.
        const Vec3 areaNormal = Cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        sums[a] += areaNormal;
        sums[b] += areaNormal;
        sums[c] += areaNormal;
    }
    // Not Normalized: the sums of millimetre-sized faces are below its threshold.
    for (Vec3& sum : sums)
        sum = SquaredLength(sum) > 0 ? sum / Length(sum) : Axis::Up;
    normals = std::move(sums);
    MarkChanged();
}

void Mesh::RecalculateBounds() {
    // Starts at a real vertex, since starting at zero would stretch the box to the origin. Without
    // vertices the box lies around the origin.
    bounds = Bounds::Around(vertices.empty() ? Vec3() : vertices.front());
    for (Vec3 vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex);
        bounds.max = glm::max(bounds.max, vertex);
    }
}

// Keeps the name, and the vectors keep their memory for refilling.
void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    triangles.clear();
    subMeshes.clear();
    bounds = {};
    MarkChanged();
}

}  // namespace engine
