#pragma once

#include "engine/physics/Physics.h"

namespace Tavrin::Races {

/// The solid ground within `up` metres above a point and `down` metres below it.
inline std::optional<engine::Vec3> GroundAt(engine::Vec3 point, float up, float down, engine::LayerMask layers) {
    up = engine::Max(up, 0);
    const engine::Ray probe{point + engine::Axis::Up * up, engine::Axis::Down};
    const auto hit = engine::Physics::Raycast(probe, up + engine::Max(down, 0), {layers, engine::Triggers::Ignore});
    return hit ? std::optional(engine::Vec3(point.x, hit->point.y, point.z)) : std::nullopt;
}

}  // namespace Tavrin::Races
