#include "engine/render/Surfaces.h"

#include "engine/render/Enclosure.h"
#include "engine/render/Environment.h"
#include "engine/render/LiveComponents.h"
#include "engine/render/Quality.h"

namespace engine {
namespace {

/// A mesh whose diagonal covers fewer pixels than this is left out.
constexpr float LeastPixels = 4;

/// Whether a box from -1 to 1 holds the whole of the bounds, which are in the world.
bool Holds(const Mat4& worldToBox, const Bounds& bounds) {
    Bounds inBox = bounds.Transformed(worldToBox);
    return glm::all(glm::greaterThanEqual(inBox.min, Vec3(-1))) && glm::all(glm::lessThanEqual(inBox.max, Vec3(1)));
}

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
    for (int slot = 0; slot < std::min(mesh->SubMeshCount(), renderer.MaterialCount()); ++slot) {
        if (!renderer.materials[slot] || mesh->SubMeshAt(slot).count == 0)
            continue;
        surfaces.push_back({.mesh = mesh,
                            .part = mesh->SubMeshAt(slot),
                            .material = renderer.ShownMaterial(slot),
                            .toWorld = renderer.Owner().WorldMatrix(),
                            .bounds = bounds,
                            .distance = distance,
                            .receiveShadows = renderer.receiveShadows});
    }
}

std::vector<ShownSurface> VisibleSurfaces(const View& view, LayerMask layers) {
    float leastPixels = LeastPixels / Quality::Current().reach;
    std::vector<std::pair<const Interior*, Mat4>> shutRooms;
    for (const Interior* room : LiveComponents<Interior>())
        if (room->HidesContentsFrom(view.Position()))
            shutRooms.emplace_back(room, room->WorldToBox());
    std::vector<ShownSurface> surfaces;
    for (const MeshRenderer* renderer : MeshRenderer::Live()) {
        if (!layers.Contains(renderer->Owner().Layer()) || IsEnclosedFrom(*renderer, view.Position()))
            continue;
        Bounds bounds = renderer->WorldBounds();
        if (std::ranges::any_of(shutRooms, [&](const auto& room) {
                return Holds(room.second, bounds) && !renderer->Owner().IsWithin(room.first->Owner());
            }))
            continue;
        float distance = view.DistanceTo(bounds);
        if (view.Sees(bounds) && Length(bounds.Size()) * view.PixelsPerMetre(distance) >= leastPixels)
            AppendSurfaces(*renderer, distance, surfaces);
    }
    return surfaces;
}

}  // namespace engine
