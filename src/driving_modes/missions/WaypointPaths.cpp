/*
 * Answers lookups on a waypoint list that may be missing, empty or have destroyed entries. The
 * other functions build on Count and At, so the bounds and null checks live there.
 */
#include "driving_modes/missions/WaypointPaths.h"

#include "vehicle/core/Zelk.h"
#include "vehicle_control/ai/Zelk_AIWaypointsContainer.h"

using namespace engine;

namespace WaypointPaths {

int Count(const Zelk_AIWaypointsContainer* path) {
    return path ? int(path->waypoints.size()) : 0;
}

Object* At(const Zelk_AIWaypointsContainer* path, int index) {
    if (index < 0 || index >= Count(path) || !path->waypoints[index])
        return nullptr;
    return &path->waypoints[index]->Owner();
}

int Closest(const Zelk_AIWaypointsContainer* path, Vec3 position) {
    int closest = -1;
    float shortest = Infinity;
    for (int index = 0; index < Count(path); ++index) {
        const Object* waypoint = At(path, index);
        // A destroyed waypoint gets an infinite distance, which never passes the strict comparison
        // below; that comparison also keeps the first of equal ones.
        const float distance = waypoint ? Distance(waypoint->Position(), position) : Infinity;
        if (distance < shortest) {
            shortest = distance;
            closest = index;
        }
    }
    return closest;
}

void PutCarOn(const Zelk_AIWaypointsContainer* path, int index, Zelk_CarController* car) {
    constexpr float DropHeight = 0.5f;   // metres
    constexpr float ShortestLeg = 0.1f;  // metres
    const int count = Count(path);
    // An empty list must leave here, since the clamp would have no valid range and the remainder
    // below would divide by zero.
    if (count == 0)
        return;
    index = ClampInt(index, 0, count - 1);
    const Object* waypoint = At(path, index);
    // The last waypoint faces the first: with 4 waypoints, index 3 gives 0. A single waypoint is
    // its own next, so the leg is 0 m and the waypoint's own forward is used.
    const Object* next = At(path, (index + 1) % count);
    if (!waypoint || !next)
        return;

    const Vec3 leg = next->Position() - waypoint->Position();
    const Vec3 direction = Length(leg) < ShortestLeg ? waypoint->Forward() : leg;
    Zelk::Transport(car, waypoint->Position() + Axis::Up * DropHeight, LookRotation(direction));
}

}  // namespace WaypointPaths
