/*
 * Builds a planner while the component is enabled and shares it through one pointer, which the
 * static queries read. Without a planner they return nothing.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/geometry/Mesh.h"
#include "engine/navigation/internal/Planner.h"

namespace engine {
namespace {

// Not an owner: the planner belongs to the component that set this.
const navigation::Planner* scenePlanner = nullptr;

}  // namespace

// Defined here, where Planner is a complete type, as its unique_ptr requires.
NavMesh::NavMesh() = default;
NavMesh::~NavMesh() = default;

void NavMesh::AddMesh(const Mesh& mesh, const Mat4& toWorld) {
    for (std::uint32_t index : mesh.triangles)
        triangles.push_back(TransformPoint(toWorld, mesh.vertices[index]));
}

void NavMesh::OnEnable() {
    _planner = navigation::Planner::Build(*this);
    if (_planner)
        scenePlanner = _planner.get();
    else
        Log::Error("The navigation mesh of " + Owner().Path() + " has no ground");
}

void NavMesh::OnDisable() {
    // Another mesh enabled since may have replaced the pointer, and its planner must stay. The
    // comparison has to come before the reset.
    if (scenePlanner == _planner.get())
        scenePlanner = nullptr;
    _planner.reset();
}

std::optional<Vec3> NavMesh::NearestPoint(Vec3 position, float maxDistance) {
    return scenePlanner ? scenePlanner->NearestPoint(position, maxDistance) : std::nullopt;
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) {
    return scenePlanner ? scenePlanner->FindPath(from, to) : std::vector<Vec3>();
}

}  // namespace engine
