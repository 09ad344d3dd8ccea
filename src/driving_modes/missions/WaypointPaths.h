#pragma once

#include "driving_modes/core/Pelto_Fwd.h"
#include "engine/scene/Object.h"

/// What missions ask of a waypoint path. Each takes a missing path as an empty one.
namespace WaypointPaths {

int Count(const Zelk_AIWaypointsContainer* path);
/// None outside the list, and for a waypoint that was destroyed.
engine::Object* At(const Zelk_AIWaypointsContainer* path, int index);
/// The index of the nearest waypoint, the lowest of equally near ones; -1 when there is none.
int Closest(const Zelk_AIWaypointsContainer* path, engine::Vec3 position);
/// Sets a car down at rest just above a waypoint, facing the next one. The index is clamped to the list.
void PutCarOn(const Zelk_AIWaypointsContainer* path, int index, Zelk_CarController* car);

}  // namespace WaypointPaths
