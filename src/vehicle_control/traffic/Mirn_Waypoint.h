#pragma once

#include "engine/scene/Object.h"

class Mirn_Lane;

/// A point of a traffic lane, linked to its neighbours and perhaps to a turn-off onto another lane.
class Mirn_Waypoint : public engine::Component {
public:
    engine::Vec3 waypointPosition;  ///< as of the last refresh
    engine::Ref<Mirn_Lane> connectedLane;
    engine::Ref<Mirn_Waypoint> nextWaypoint;  ///< none at the end of an open lane
    engine::Ref<Mirn_Waypoint> previousWaypoint;
    engine::Ref<Mirn_Waypoint> interConnectionWaypoint;  ///< where a vehicle may turn off
    int index = 0;
    bool firstWaypoint = false;
    bool lastWaypoint = false;
    float radius = 1.5f;                                ///< metres within which a vehicle has passed it
    float targetSpeed = 80;                             ///< km/h for the stretch after it
    float wait = 0;                                     ///< seconds a vehicle stands after passing it
    float desiredSpeedForNextWaypoint = 50;             ///< km/h, derived
    float desiredSpeedForInterConnectionWaypoint = 50;  ///< km/h, derived
    float distanceToNextWaypoint = 0;
    float distanceToInterConnectionWaypoint = 0;
    float angleToNextWaypoint = 0;  ///< degrees
    float angleToInterConnectionWaypoint = 0;
    bool ignoreGizmos = false;
    FIELDS(Mirn_Waypoint, waypointPosition, connectedLane, nextWaypoint, previousWaypoint, interConnectionWaypoint,
           index, firstWaypoint, lastWaypoint, radius, targetSpeed, wait, desiredSpeedForNextWaypoint,
           desiredSpeedForInterConnectionWaypoint, distanceToNextWaypoint, distanceToInterConnectionWaypoint,
           angleToNextWaypoint, angleToInterConnectionWaypoint, ignoreGizmos)

    /// Refreshes the lane, distances, angles and the speeds that the bends allow.
    void UpdateWaypoint();
};
