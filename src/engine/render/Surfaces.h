#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/View.h"

namespace engine {

/// One submesh as it is to be drawn.
struct ShownSurface {
    std::shared_ptr<Mesh> mesh;
    Mesh::SubMesh part;
    Material material;
    Mat4 toWorld;
    Bounds bounds;       ///< of the whole mesh, in the world
    float distance = 0;  ///< from the eye to the bounds
    bool receiveShadows = true;
    bool isTerrain = false;  ///< a patch of a terrain, which lies under all that stands on it

    bool IsBlended() const { return material.blending >= Blending::Alpha; }
};

/// The renderer's mesh for that distance, at the current quality. None beyond its draw distance.
const std::shared_ptr<Mesh>& MeshAt(const MeshRenderer& renderer, float distance);

/// Appends the submeshes of a renderer that have a material, as they are seen from that distance.
void AppendSurfaces(const MeshRenderer& renderer, float distance, std::vector<ShownSurface>& surfaces);

/// All that the view sees on those layers and that is large enough to show.
std::vector<ShownSurface> VisibleSurfaces(const View& view, LayerMask layers);

}  // namespace engine
