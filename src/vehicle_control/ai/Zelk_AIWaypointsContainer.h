#pragma once

#include "vehicle/core/Zelk_GenericComponent.h"

/// Marks its object as a point of a route.
class Zelk_Waypoint : public Zelk_GenericComponent {};

/// A route for computer drivers: the waypoints on and below its object, in hierarchy order.
class Zelk_AIWaypointsContainer : public Zelk_GenericComponent {
public:
    std::vector<engine::Ref<Zelk_Waypoint>> waypoints;
    int smoothingSubdivisions = 5;     ///< points for each leg
    float groundOffset = 1;            ///< metres above the ground, of a snapped waypoint
    float raycastStartHeight = 0.15f;  ///< the ground is looked for this far above and below a waypoint
    engine::LayerMask groundLayerMask = ~engine::LayerMask::Of(engine::Layers::IgnoreRaycast);
    FIELDS(Zelk_AIWaypointsContainer, waypoints, smoothingSubdivisions, groundOffset, raycastStartHeight,
           groundLayerMask)

    /// Collects the list again. Inactive waypoints count, and so do those whose destruction is pending.
    void GetAllWaypoints();
    /// Appends a new child at a point of the world.
    Zelk_Waypoint& AddWaypoint(std::string name, engine::Vec3 position);

    // For authoring.

    /// Rebuilds the route as a smooth closed curve through its points.
    void SmoothWaypoints();
    void PlaceWaypointsAboveGround();

private:
    void OnCreate() override { GetAllWaypoints(); }
};
