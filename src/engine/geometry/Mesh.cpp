#include "engine/geometry/Mesh.h"

namespace engine {

void Mesh::RecalculateNormals() {
    std::vector<Vec3> sums(vertices.size());
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::uint32_t a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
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
    bounds = Bounds::Around(vertices.empty() ? Vec3() : vertices.front());
    for (Vec3 vertex : vertices) {
        bounds.min = glm::min(bounds.min, vertex);
        bounds.max = glm::max(bounds.max, vertex);
    }
}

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
