/*
 * Measures a car's progress as the summed length of the legs between waypoints it has reached, not
 * as the ground it drove. Each frame resolves the current waypoint and the one before it, and when
 * the car is near enough, Advance adds that leg and moves the index on.
 */
#include "driving_modes/missions/Pelto_RacePositioner.h"

#include "driving_modes/missions/WaypointPaths.h"
#include "vehicle_control/ai/Zelk_AIWaypointsContainer.h"

using namespace engine;

void Pelto_RacePositioner::StartOn(Zelk_AIWaypointsContainer* path) {
    waypointPath = path;
    SetEnabled(true);
    // Enabling may run OnEnable, which joins the path at the nearest waypoint, so the progress is
    // cleared afterwards to start at index 0.
    ClearProgress();
    currentWaypoint = WaypointPaths::At(path, 0);
}

void Pelto_RacePositioner::ClearProgress() {
    currentWaypointIndex = 0;
    totalDistance = curDistance = 0;
    _lastLegCounted = false;
}

void Pelto_RacePositioner::GetClosestWaypoint() {
    if (!waypointPath)
        Log::Error("Waypoint Path is not selected on the " + Name() + ". Can't get the closest waypoint...");
    currentWaypointIndex = WaypointPaths::Closest(waypointPath, Owner().Position());
    currentWaypoint = WaypointPaths::At(waypointPath, currentWaypointIndex);
}

void Pelto_RacePositioner::OnEnable() {
    ClearProgress();
    if (waypointPath)
        GetClosestWaypoint();
}

void Pelto_RacePositioner::OnFrame() {
    if (!waypointPath) {
        Log::Error("Waypoint Path is not selected for " + Name() + "!");
        // The rest of this frame still runs, but a missing path counts as 0 waypoints and leaves
        // by the branch below.
        SetEnabled(false);
    }
    const int count = WaypointPaths::Count(waypointPath);
    if (count == 0) {
        currentWaypoint = nullptr;
        currentWaypointIndex = -1;
        return;
    }
    // Advance may leave the index one past the end. With 4 waypoints, 4 becomes 0 on a loop and 3
    // otherwise.
    if (currentWaypointIndex >= count)
        currentWaypointIndex = loopWaypoints ? 0 : count - 1;
    currentWaypointIndex = std::max(currentWaypointIndex, 0);

    currentWaypoint = FindWaypoint(0);
    // At index 0 the offset is clamped to the same waypoint, so reaching the first one adds 0 m.
    const Object* previous = currentWaypoint ? FindWaypoint(-1) : nullptr;
    if (!currentWaypoint || !previous)
        return;
    curDistance = Distance(Owner().Position(), currentWaypoint->Position());
    if (curDistance > 0 && curDistance <= ReachDistance)
        Advance(Distance(previous->Position(), currentWaypoint->Position()));
}

/// The waypoint that many places from the current one. When that was destroyed, the path is collected anew and joined
/// at its nearest waypoint.
Object* Pelto_RacePositioner::FindWaypoint(int offset) {
    const auto find = [&] { return WaypointPaths::At(waypointPath, std::max(currentWaypointIndex + offset, 0)); };
    if (!find()) {
        waypointPath->GetAllWaypoints();
        GetClosestWaypoint();
    }
    // Looked up again, because joining the path anew may have changed the current index.
    return find();
}

void Pelto_RacePositioner::Advance(float leg) {
    // On an open path the index stays at the last waypoint, where the car is in reach frame after
    // frame; the flag lets that leg count once.
    const bool atEnd = !loopWaypoints && currentWaypointIndex == WaypointPaths::Count(waypointPath) - 1;
    if (atEnd && _lastLegCounted)
        return;
    totalDistance += leg;
    _lastLegCounted = atEnd;
    if (!atEnd)
        ++currentWaypointIndex;
}
