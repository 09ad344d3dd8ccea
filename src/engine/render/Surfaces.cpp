#include "engine/render/Surfaces.h"

#include "engine/render/Enclosure.h"
#include "engine/render/Quality.h"
#include "engine/render/TerrainRenderer.h"

namespace engine {
namespace {

/// A mesh whose diagonal covers fewer pixels than this is left out.
constexpr float LeastPixels = 4;

}  // namespace

const std::shared_ptr<Mesh>& MeshAt(const MeshRenderer& renderer, float distance) {
    static const std::shared_ptr<Mesh> none;
    if (distance > renderer.drawDistance * Quality::Current().reach)
        return none;
    distance /= Quality::Current().detail;
    const std::shared_ptr<Mesh>* mesh = &renderer.mesh;
    for (const MeshRenderer::DetailLevel& level : renderer.detailLevels)
        if (distance >= level.distance)
            mesh = &level.mesh;
    return *mesh;
}

void AppendSurfaces(const MeshRenderer& renderer, float distance, std::vector<ShownSurface>& surfaces) {
    const std::shared_ptr<Mesh>& mesh = MeshAt(renderer, distance);
    if (!mesh)
        return;
    Bounds bounds = renderer.WorldBounds();
    const Object* parent = renderer.Owner().Parent();
    const TerrainRenderer* terrain = parent ? parent->Get<TerrainRenderer>() : nullptr;
    bool isTerrain = terrain && terrain->Draws(renderer);
    for (int slot = 0; slot < std::min(mesh->SubMeshCount(), renderer.MaterialCount()); ++slot) {
        if (!renderer.materials[slot] || mesh->SubMeshAt(slot).count == 0)
            continue;
        surfaces.push_back({.mesh = mesh,
                            .part = mesh->SubMeshAt(slot),
                            .material = renderer.ShownMaterial(slot),
                            .toWorld = renderer.Owner().WorldMatrix(),
                            .bounds = bounds,
                            .distance = distance,
                            .receiveShadows = renderer.receiveShadows,
                            .isTerrain = isTerrain});
    }
}

std::vector<ShownSurface> VisibleSurfaces(const View& view, LayerMask layers) {
    float leastPixels = LeastPixels / Quality::Current().reach;
    std::vector<ShownSurface> surfaces;
    for (const MeshRenderer* renderer : MeshRenderer::Live()) {
        if (!layers.Contains(renderer->Owner().Layer()) || IsEnclosedFrom(*renderer, view.Position()))
            continue;
        Bounds bounds = renderer->WorldBounds();
        float distance = view.DistanceTo(bounds);
        if (view.Sees(bounds) && Length(bounds.Size()) * view.PixelsPerMetre(distance) >= leastPixels)
            AppendSurfaces(*renderer, distance, surfaces);
    }
    return surfaces;
}

}  // namespace engine
