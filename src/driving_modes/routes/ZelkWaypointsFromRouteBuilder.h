#pragma once

#include "driving_modes/routes/RoutePoints.h"
#include "engine/core/Ref.h"

/// Turns segments whose order is already chosen into the points of a route.
namespace ZelkWaypointsFromRouteBuilder {

using Segments = std::vector<engine::Ref<Tavrin::Races::Routes::RaceRouteSegment>>;

/// Drives each segment in the direction that fits best between the route so far, or the hint, and the next segment.
/// Gaps of any width are bridged, and segments without two points are skipped.
Tavrin::Races::Routes::BuiltRoute TryBuildWaypoints(const Segments& segments, engine::Vec3 firstHintPosition,
                                                    float dedupeDistance);

}  // namespace ZelkWaypointsFromRouteBuilder
