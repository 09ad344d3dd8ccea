#include "engine/render/Enclosure.h"

namespace engine {
namespace {

/// How far a cover may lie from its shut place, in metres at its corners, and still count as shut.
constexpr float ShutTolerance = 0.002f;

bool IsOpaque(const MeshRenderer& renderer) {
    if (!renderer.mesh)
        return false;
    for (int slot = 0; slot < std::min(renderer.mesh->SubMeshCount(), renderer.MaterialCount()); ++slot) {
        const std::shared_ptr<Material>& material = renderer.materials[slot];
        if (renderer.mesh->SubMeshAt(slot).count > 0 && (!material || material->blending >= Blending::Alpha))
            return false;
    }
    return true;
}

/// The bounds' corners lie where they would in the other pose, to within the tolerance.
bool SamePlace(const Mat4& pose, const Mat4& other, const Bounds& bounds) {
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 point((corner & 1) ? bounds.max.x : bounds.min.x, (corner & 2) ? bounds.max.y : bounds.min.y,
                   (corner & 4) ? bounds.max.z : bounds.min.z);
        if (Distance(TransformPoint(pose, point), TransformPoint(other, point)) > ShutTolerance)
            return false;
    }
    return true;
}

/// Those that show the cover.
std::vector<MeshRenderer*> Shown(const Enclosure::Cover& cover) {
    const Object* object = cover.object;
    std::vector<MeshRenderer*> shown = object ? object->GetAllInChildren<MeshRenderer>() : std::vector<MeshRenderer*>();
    std::erase_if(shown, [](const MeshRenderer* renderer) { return !renderer->IsActiveAndEnabled(); });
    return shown;
}

}  // namespace

bool Enclosure::IsShut() const {
    if (!IsActiveAndEnabled())
        return false;
    const Mat4 toLocal = glm::inverse(Owner().WorldMatrix());
    return std::ranges::all_of(covers, [&](const Cover& cover) {
        const std::vector<MeshRenderer*> shown = Shown(cover);
        return !shown.empty() && std::ranges::all_of(shown, [&](const MeshRenderer* renderer) {
            return IsOpaque(*renderer) &&
                   SamePlace(toLocal * renderer->Owner().WorldMatrix(), cover.shut, renderer->mesh->bounds);
        });
    });
}

bool Enclosure::HidesFrom(Vec3 eye) const {
    // From above the open underside, a line of sight into the space crosses one of its walls.
    const Vec3 local = Owner().PointToLocal(eye);
    return local.y > underside && !walls.Contains(local) && IsShut();
}

bool Enclosure::HidesFromDirection(Vec3 towards) const {
    // The light reaches the space through a cover alone, whose own shadow falls wherever theirs would.
    const bool coversCast = std::ranges::all_of(
        covers, [](const Cover& cover) { return std::ranges::all_of(Shown(cover), &MeshRenderer::castShadows); });
    return coversCast && Owner().DirectionToLocal(towards).y > 0 && IsShut();
}

bool IsEnclosedFrom(const MeshRenderer& renderer, Vec3 eye) {
    const Enclosure* enclosure = renderer.enclosedBy;
    return enclosure && enclosure->HidesFrom(eye);
}

}  // namespace engine
