#pragma once

#include "engine/math/Bounds.h"

#include <array>
#include <memory>
#include <vector>

namespace engine {
class MeshRenderer;
}

/// The nearest of the vertices by squared distance, the first found on a tie; zero for none.
engine::Vec3 Zelk_NearestVertex(const std::vector<engine::Vec3>& vertices, engine::Vec3 point);

/// One box of a nearest-vertex octree, in the mesh's own space.
class Zelk_OctreeNode {
public:
    engine::MeshRenderer* meshFilter = nullptr;  ///< on the root only
    engine::Bounds bounds;
    std::vector<engine::Vec3> vertices;
    std::unique_ptr<std::array<Zelk_OctreeNode, 8>> children;

    Zelk_OctreeNode() = default;
    /// A root around the mesh's bounds.
    explicit Zelk_OctreeNode(engine::MeshRenderer& holder);
    explicit Zelk_OctreeNode(engine::Bounds box) : bounds(box) {}

    bool IsLeaf() const { return !children; }
    void Subdivide();
};

/// Tells whether a contact comes near a mesh at all. A leaf holds up to 5,000 vertices, and a search looks one level
/// down only, so it is exact for the meshes that a car body is made of.
class Zelk_Octree {
public:
    Zelk_OctreeNode root;
    int maxDepth = 20;
    int maxVerticesPerNode = 5000;

    explicit Zelk_Octree(engine::MeshRenderer& holder) : root(holder) {}
    /// Around a box, for a mesh that is not at hand.
    explicit Zelk_Octree(engine::Bounds box) : root(box) {}

    void Insert(engine::Vec3 vertex) { Insert(root, vertex, 0); }
    /// The zero vector when no vertex is seen.
    engine::Vec3 FindNearestVertex(engine::Vec3 point, engine::MeshRenderer* holder = nullptr) const;

private:
    void Insert(Zelk_OctreeNode& node, engine::Vec3 vertex, int depth);
};
