#pragma once

#include "engine/math/Math.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// Triangles, shared by std::shared_ptr. A copy is a mesh of its own. Front faces are clockwise, so the normal of a
/// triangle (a, b, c) is Cross(b - a, c - a). Call MarkChanged after writing to a mesh that may have been drawn.
class Mesh {
public:
    /// A run of `triangles` that is drawn with one material.
    struct SubMesh {
        std::uint32_t start = 0;  ///< in indices
        std::uint32_t count = 0;
    };

    std::string name;
    std::vector<Vec3> vertices;
    // Each of these three is empty, or as long as `vertices`.
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Color> colors;             ///< multiply the material's colour; white when empty
    std::vector<std::uint32_t> triangles;  ///< three indices each
    std::vector<SubMesh> subMeshes;        ///< when empty, all triangles are the one sub-mesh
    Bounds bounds;

    int VertexCount() const { return int(vertices.size()); }
    int TriangleCount() const { return int(triangles.size() / 3); }
    int SubMeshCount() const { return subMeshes.empty() ? 1 : int(subMeshes.size()); }
    SubMesh SubMeshAt(int index) const {
        return subMeshes.empty() ? SubMesh{0, std::uint32_t(triangles.size())} : subMeshes[index];
    }

    /// Averages the faces around each vertex. Vertices that only share a position stay apart, so hard edges stay hard.
    void RecalculateNormals();
    void RecalculateBounds();
    void Clear();

    /// Grows with every change, so that a renderer knows when to upload the mesh again.
    std::uint32_t Version() const { return _version; }
    void MarkChanged() { ++_version; }

private:
    std::uint32_t _version = 1;
};

/// A coarser copy, for a distance or a shadow map: the vertices in one cube of that size whose normals point much the
/// same way become one, at their average, and the triangles that this flattens vanish. It has the same sub-meshes, and
/// the bounds of the original. Texture coordinates are averaged too, so a texture's detail finer than a cell is lost.
Mesh Simplified(const Mesh& mesh, float cellSize);

}  // namespace engine
