/*
 * Collects a route's waypoints and, for authoring, rebuilds them as a smooth closed curve or lifts
 * them off the ground. SmoothWaypoints and PlaceWaypointsAboveGround work on the waypoints list
 * and skip its null entries, while AddWaypoint appends to it.
 */
#include "vehicle_control/ai/Zelk_AIWaypointsContainer.h"

#include "engine/physics/Physics.h"

using namespace engine;

namespace {

/// Between p1 and p2.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const Vec3 square = 2.f * p0 - 5.f * p1 + 4.f * p2 - p3;
    const Vec3 cube = -p0 + 3.f * p1 - 3.f * p2 + p3;
    return 0.5f * (2.f * p1 + (p2 - p0) * t + square * (t * t) + cube * (t * t * t));
}

}  // namespace

void Zelk_AIWaypointsContainer::GetAllWaypoints() {
    waypoints = ToRefs(Owner().GetAllInChildren<Zelk_Waypoint>(Inactive::Include));
}

Zelk_Waypoint& Zelk_AIWaypointsContainer::AddWaypoint(std::string name, Vec3 position) {
    Object& marker = Owner().AddChild(std::move(name));
    marker.SetPosition(position);
    return *waypoints.emplace_back(marker.Add<Zelk_Waypoint>());
}

void Zelk_AIWaypointsContainer::SmoothWaypoints() {
    std::vector<Vec3> corners;
    for (const Zelk_Waypoint* waypoint : waypoints) {
        if (waypoint)
            corners.push_back(waypoint->Owner().Position());
    }
    const std::size_t count = corners.size();
    if (count < 2)
        return;

    // The corners had to be copied first, as their objects are gone after this loop. The emptied
    // list also makes the new names count from 0.
    for (; !waypoints.empty(); waypoints.pop_back()) {
        if (waypoints.back())
            waypoints.back()->Owner().DestroyNow();
    }
    for (std::size_t i = 0; i < count; ++i) {
        // Adding count keeps the index from dropping below zero: with 4 corners, corner(-1) of the
        // first is (0 + 4 - 1) % 4 = 3, the last.
        const auto corner = [&](int offset) { return corners[(i + count + offset) % count]; };
        for (int step = 0; step < smoothingSubdivisions; ++step) {
            // With 5 subdivisions t stops at 0.8, because t = 1 is the next corner, which the next
            // leg adds.
            const float t = float(step) / float(smoothingSubdivisions);
            AddWaypoint("Zelk_Waypoint_" + ToText(waypoints.size()),
                        CatmullRom(corner(-1), corner(0), corner(1), corner(2), t));
        }
    }
}

void Zelk_AIWaypointsContainer::PlaceWaypointsAboveGround() {
    for (const Zelk_Waypoint* waypoint : waypoints) {
        if (!waypoint)
            continue;
        const Vec3 position = waypoint->Owner().Position();
        const Ray probe{position + Axis::Up * raycastStartHeight, Axis::Down};
        // A waypoint with no ground in reach stays where it is.
        if (const auto ground = Physics::Raycast(probe, 2 * raycastStartHeight, {.layers = groundLayerMask}))
            waypoint->Owner().SetPosition({position.x, ground->point.y + groundOffset, position.z});
    }
}
