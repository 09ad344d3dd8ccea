#pragma once

#include "engine/math/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavrin::Races::Routes {

class RaceRouteSegment;

/// Positions in the world, in driving order.
using Points = std::vector<engine::Vec3>;

/// What a builder of routes answers. After a failure the points and the chain are as far as it got.
struct BuiltRoute {
    Points points{};
    std::string chain{};  ///< the segments' ids: "A -> B -> C"
    std::string error{};  ///< empty on success

    explicit operator bool() const { return error.empty(); }
    /// Fails it when it has fewer than two points.
    void RequireLength();
};

/// A segment's points from its first connector to its last, or all of them when it has not two. None when that leaves
/// fewer than two.
std::optional<Points> PointsBetweenConnectors(RaceRouteSegment* segment);
/// Drops each point that is within `dedupeDistance` of the one before it. At 0 or less all are kept.
void AppendPoints(Points& route, const Points& more, float dedupeDistance);

/// Edges that share an end do not cross.
bool SegmentsIntersect2D(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d, float epsilon);
/// Whether `next`, seen from above, crosses the route anywhere but on its last two edges.
bool WouldSelfIntersect(const Points& route, const Points& next);

}  // namespace Tavrin::Races::Routes
