#pragma once

#include "engine/scene/Object.h"

namespace engine {
class MeshRenderer;
}

/// Measures what is drawn of an object and of the active objects below it. Only meshes count.
namespace Zelk_GetBounds {

/// In the world. None when there is nothing to draw.
std::optional<engine::Bounds> Find(const engine::Object& object);
/// Zero when there is nothing to draw.
engine::Vec3 GetBoundsCenter(const engine::Object& object);
/// Half of the longest side, along the object's own axes.
float MaxBoundsExtent(const engine::Object& object);
/// The first of those whose mesh has the longest diagonal.
engine::MeshRenderer* GetBiggestMesh(const engine::Object& object);

}  // namespace Zelk_GetBounds
