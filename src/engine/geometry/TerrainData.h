#pragma once

#include "engine/geometry/Mesh.h"

#include <functional>

namespace engine {

/// The shape of a terrain and the mix of grounds on it, shared by std::shared_ptr between its collider and its
/// renderer. Its local space runs from (0, 0) to (size.x, size.z); heights are in metres.
class TerrainData {
public:
    Vec3 size{100, 0, 100};  ///< y is the greatest height

    int resolution = 0;          ///< height samples along each side
    std::vector<float> heights;  ///< [z * resolution + x]

    int alphamapWidth = 0;   ///< along x
    int alphamapHeight = 0;  ///< along z
    int layerCount = 0;
    std::vector<float> alphamaps;  ///< [(z * alphamapWidth + x) * layerCount + layer]; a cell's weights sum to 1

    /// Samples `heightAt(x, z)`, in local metres. Set `size` first.
    void Sculpt(int samples, const std::function<float(float x, float z)>& heightAt);
    /// Samples `weightAt(x, z, layer)` at the cells' centres and normalises. A cell with no weight is layer 0.
    void Paint(int cells, int layers, const std::function<float(float x, float z, int layer)>& weightAt);

    /// Indexes are clamped.
    float Sample(int x, int z) const;
    float Weight(int x, int z, int layer) const;
    /// On the triangles of BuildMesh, at a local position, clamped to the edges.
    float HeightAt(float x, float z) const;
    Vec3 NormalAt(float x, float z) const;

    /// Every `stride`-th sample, with uvs in 0..1. Each cell is cut along its diagonal from (x + 1, z) to (x, z + 1).
    Mesh BuildMesh(int stride = 1) const;

private:
    Vec2 Spacing() const { return Vec2(size.x, size.z) / Max(float(resolution - 1), 1); }
};

}  // namespace engine
