/*
 * Settles the direction of one segment after another, without going back on earlier choices. Each
 * segment's end becomes the reference from which the next one is measured.
 */
#include "driving_modes/routes/ZelkWaypointsFromRouteBuilder.h"

#include "driving_modes/routes/RaceRouteSegment.h"

using namespace engine;
using namespace Tavrin::Races::Routes;

namespace {

// The squared gap behind counts four times as much as the one ahead.
constexpr double LookAheadWeight = 0.25;

double CostOf(Vec3 entry, Vec3 exit, Vec3 reference, const std::optional<Points>& next) {
    // The nearer end is taken because the next segment's direction is still open. Without a next
    // segment only the gap behind counts.
    const double gapAhead = next ? Min(SquaredLength(exit - next->front()), SquaredLength(exit - next->back())) : 0.f;
    return double(SquaredLength(entry - reference)) + LookAheadWeight * gapAhead;
}

}  // namespace

BuiltRoute ZelkWaypointsFromRouteBuilder::TryBuildWaypoints(const Segments& segments, Vec3 firstHintPosition,
                                                            float dedupeDistance) {
    if (segments.empty())
        return {.error = "No segments"};

    BuiltRoute route;
    Vec3 reference = firstHintPosition;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        std::optional<Points> points = PointsBetweenConnectors(segments[i]);
        if (!points)
            continue;
        const auto next = PointsBetweenConnectors(i + 1 < segments.size() ? segments[i + 1].Get() : nullptr);
        const double forward = CostOf(points->front(), points->back(), reference, next);
        // With ends at 10 and 2 on a line, the reference at 0 and the next segment from 12 to 20,
        // forward costs 100 + 25 and reverse 4 + 1, so it is reversed. A tie keeps the road order.
        const double reverse = CostOf(points->back(), points->front(), reference, next);
        if (reverse < forward)
            std::ranges::reverse(*points);
        AppendPoints(route.points, *points, dedupeDistance);
        reference = points->back();
    }
    route.RequireLength();
    return route;
}
