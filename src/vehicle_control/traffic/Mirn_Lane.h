#pragma once

#include "engine/scene/Object.h"

class Mirn_Waypoint;

/// A traffic lane: its child objects carry its waypoints in driving order.
class Mirn_Lane : public engine::Component {
public:
    std::vector<engine::Ref<Mirn_Waypoint>> waypoints;  ///< as of the last refresh
    int laneIndex = 0;
    bool supportedLight = true;
    bool supportedMedium = true;
    bool supportedHeavy = true;
    bool supportedSedan = true;
    bool supportedTaxi = true;
    bool supportedBus = true;
    bool supportedExotic = true;
    bool supportedVan = true;
    bool supportedPolice = true;
    bool hideMiddleWaypointsGizmos = false;
    FIELDS(Mirn_Lane, waypoints, laneIndex, supportedLight, supportedMedium, supportedHeavy, supportedSedan,
           supportedTaxi, supportedBus, supportedExotic, supportedVan, supportedPolice, hideMiddleWaypointsGizmos)

    /// Names the lane and its waypoints, turns each waypoint along the lane and refreshes it.
    void UpdateLane();
};
