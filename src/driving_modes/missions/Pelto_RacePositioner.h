#pragma once

#include "driving_modes/core/APelto_Component.h"

/// Follows a car's progress along a race's path, for the ranking.
class Pelto_RacePositioner : public APelto_Component {
public:
    static constexpr float ReachDistance = 20;  ///< metres within which a waypoint counts as reached

    engine::Ref<Zelk_AIWaypointsContainer> waypointPath;
    bool loopWaypoints = true;
    FIELDS(Pelto_RacePositioner, waypointPath, loopWaypoints)

    engine::Ref<engine::Object> currentWaypoint;  ///< the one being approached
    int currentWaypointIndex = 0;                 ///< -1 without waypoints
    float totalDistance = 0;                      ///< metres of the legs completed: the ranking key
    float curDistance = 0;                        ///< metres to the current waypoint

    /// Starts over at the first waypoint of that path, with no distance covered.
    void StartOn(Zelk_AIWaypointsContainer* path);
    void GetClosestWaypoint();

private:
    void OnEnable() override;
    void OnDisable() override { ClearProgress(); }
    void OnFrame() override;

    void ClearProgress();
    engine::Object* FindWaypoint(int offset);
    void Advance(float leg);

    bool _lastLegCounted = false;  ///< of a path that does not loop
};
