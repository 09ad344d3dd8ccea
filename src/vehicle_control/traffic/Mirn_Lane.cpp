/*
 * Brings a lane and its waypoints up to date after their objects were placed. UpdateLane collects
 * the waypoints, turns each one along the lane and sets its flags, then UpdateWaypoint measures
 * links, angles and speeds. The turning has to come first, because the angles are taken from the
 * waypoint's forward direction. Car navigation later reads the stored speeds and lanes.
 */
#include "vehicle_control/traffic/Mirn_Lane.h"

#include "vehicle_control/traffic/Mirn_Waypoint.h"

using namespace engine;

namespace {

// A missing link or coinciding positions count as straight ahead, which leaves the target speed
// unreduced.
float AngleTo(const Object& from, const Mirn_Waypoint* to) {
    if (!to)
        return 0;
    const Vec3 toward = to->Owner().Position() - from.Position();
    if (Length(toward) < 0.00001f || Length(from.Forward()) < 0.00001f)
        return 0;
    return Angle(from.Forward(), toward);
}

float DistanceTo(const Object& from, const Mirn_Waypoint* to) {
    return to ? Distance(from.Position(), to->Owner().Position()) : 0.f;
}

}  // namespace

void Mirn_Lane::UpdateLane() {
    laneIndex = Owner().SiblingIndex();
    Owner().SetName("Lane_" + ToText(laneIndex));

    waypoints.clear();
    for (Mirn_Waypoint* waypoint : Owner().GetAllInChildren<Mirn_Waypoint>())
        if (&waypoint->Owner() != &Owner())
            waypoints.emplace_back(waypoint);

    const int count = int(waypoints.size());
    for (int i = 0; i < count; ++i) {
        Mirn_Waypoint& waypoint = *waypoints[i];
        Object& object = waypoint.Owner();
        waypoint.waypointPosition = object.Position();
        if (waypoint.nextWaypoint && waypoint.firstWaypoint)
            object.LookAt(waypoint.nextWaypoint->Owner().Position());
        // Facing away from the previous waypoint means facing the way a car arrives, so the angle
        // to the next one is the bend it has to take.
        if (waypoint.previousWaypoint) {
            object.LookAt(waypoint.previousWaypoint->Owner().Position());
            object.Rotate({0, 180, 0});
        }

        waypoint.index = object.SiblingIndex();
        if (waypoint.index == 0) {
            waypoint.firstWaypoint = true;
            // A lone waypoint counts as first, not as last.
            waypoint.lastWaypoint = false;
        } else if (count > 1 && waypoint.index == count - 1) {
            waypoint.firstWaypoint = false;
            waypoint.lastWaypoint = true;
        } else {
            waypoint.firstWaypoint = waypoint.lastWaypoint = false;
        }
        waypoint.ignoreGizmos = hideMiddleWaypointsGizmos && i != 0 && i != count - 1;
        object.SetName("Waypoint" + ToText(i));
        waypoint.UpdateWaypoint();
    }
}

void Mirn_Waypoint::UpdateWaypoint() {
    connectedLane = Owner().GetInParents<Mirn_Lane>(Inactive::Include);
    distanceToNextWaypoint = DistanceTo(Owner(), nextWaypoint);
    distanceToInterConnectionWaypoint = DistanceTo(Owner(), interConnectionWaypoint);
    angleToNextWaypoint = AngleTo(Owner(), nextWaypoint);
    angleToInterConnectionWaypoint = AngleTo(Owner(), interConnectionWaypoint);
    // The sharper the bend, the slower: with a targetSpeed of 60, straight on gives 60, a right
    // angle 30 and a full reversal 0.
    desiredSpeedForNextWaypoint = targetSpeed * (1 - Clamp01(angleToNextWaypoint / 180));
    desiredSpeedForInterConnectionWaypoint = targetSpeed * (1 - Clamp01(angleToInterConnectionWaypoint / 180));
}
