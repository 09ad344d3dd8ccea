/*
 * Measures a tree by merging the boxes of its renderers' meshes. Find and MaxBoundsExtent share
 * one helper and differ in the turn they pass, while GetBiggestMesh compares the meshes' own
 * bounds, without the objects' scale.
 */
#include "vehicle/core/Zelk_GetBounds.h"

#include "engine/render/MeshRenderer.h"

using namespace engine;

namespace Zelk_GetBounds {
namespace {

/// The bounds as they would be with the whole tree turned by `turn`. Nothing is moved, so no body is disturbed.
std::optional<Bounds> Turned(const Object& object, Quat turn) {
    std::optional<Bounds> all;
    for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
        const Bounds local = renderer->mesh ? renderer->mesh->bounds : Bounds{};
        // The turn is about the world's origin, so it also moves the box; with a turn, only the
        // size is meaningful.
        const Bounds bounds = local.Transformed(Compose({}, turn) * renderer->Owner().WorldMatrix());
        if (all)
            all->Include(bounds);
        else
            all = bounds;
    }
    return all;
}

}  // namespace

std::optional<Bounds> Find(const Object& object) {
    return Turned(object, Quat());
}

Vec3 GetBoundsCenter(const Object& object) {
    return Find(object).value_or(Bounds{}).Center();
}

float MaxBoundsExtent(const Object& object) {
    // Undoing the object's rotation keeps the result independent of heading: a box 4 long and 2
    // wide gives 2, where its world box at 45 degrees would give about 2.12.
    const Vec3 extents = Turned(object, Inverse(object.Rotation())).value_or(Bounds{}).Extents();
    return Max(extents.x, Max(extents.y, extents.z));
}

MeshRenderer* GetBiggestMesh(const Object& object) {
    const auto diagonal = [](const MeshRenderer& renderer) { return Length(renderer.mesh->bounds.Size()); };
    MeshRenderer* biggest = nullptr;
    for (MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>()) {
        if (renderer->mesh && (!biggest || diagonal(*renderer) > diagonal(*biggest)))
            biggest = renderer;
    }
    return biggest;
}

}  // namespace Zelk_GetBounds
