/*
 * Sorts mesh vertices into nested boxes and finds the one closest to a point. A node keeps its
 * vertices until the limit is passed, then splits into eight and hands them down; a search reads
 * the root's own list or those of its eight children.
 */
#include "vehicle/damage/Zelk_Octree.h"

#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace {

void Nearest(const std::vector<Vec3>& vertices, Vec3 point, std::optional<Vec3>& best, float& bestDistance) {
    for (const Vec3& vertex : vertices) {
        const float distance = SquaredLength(vertex - point);
        // The first vertex is taken whatever bestDistance holds; best and bestDistance carry over
        // between calls, so several lists can be searched as one.
        if (!best || distance < bestDistance) {
            best = vertex;
            bestDistance = distance;
        }
    }
}

}  // namespace

Vec3 Zelk_NearestVertex(const std::vector<Vec3>& vertices, Vec3 point) {
    std::optional<Vec3> best;
    float bestDistance = 0;
    Nearest(vertices, point, best, bestDistance);
    return best.value_or(Vec3());
}

Zelk_OctreeNode::Zelk_OctreeNode(MeshRenderer& holder) : meshFilter(&holder) {
    if (holder.mesh)
        bounds = holder.mesh->bounds;
}

void Zelk_OctreeNode::Subdivide() {
    children = std::make_unique<std::array<Zelk_OctreeNode, 8>>();
    const Vec3 half = bounds.Extents() / 2.f;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the side on x, y and z. For centre 0 and extents 4, child 5
        // gets centre (2, -2, 2) and size 4.
        const Vec3 sign{i & 1 ? 1.f : -1.f, i & 2 ? 1.f : -1.f, i & 4 ? 1.f : -1.f};
        (*children)[i].bounds = Bounds::Around(bounds.Center() + sign * half, half * 2.f);
    }
}

void Zelk_Octree::Insert(Zelk_OctreeNode& node, Vec3 vertex, int depth) {
    if (node.IsLeaf()) {
        node.vertices.push_back(vertex);
        // The depth limit ends the splitting when many vertices coincide and no split can part
        // them; the leaf then grows past its limit.
        if (int(node.vertices.size()) > maxVerticesPerNode && depth < maxDepth) {
            node.Subdivide();
            std::vector<Vec3> taken = std::move(node.vertices);
            node.vertices.clear();
            for (const Vec3& again : taken)
                Insert(node, again, depth);
        }
        return;
    }
    for (Zelk_OctreeNode& child : *node.children) {
        if (child.bounds.Contains(vertex)) {
            Insert(child, vertex, depth + 1);
            return;
        }
    }
}

Vec3 Zelk_Octree::FindNearestVertex(Vec3 point, MeshRenderer* /*holder*/) const {
    std::optional<Vec3> best;
    float bestDistance = 0;
    if (root.IsLeaf()) {
        Nearest(root.vertices, point, best, bestDistance);
    } else {
        for (const Zelk_OctreeNode& child : *root.children)
            Nearest(child.vertices, point, best, bestDistance);
    }
    return best.value_or(Vec3());
}
