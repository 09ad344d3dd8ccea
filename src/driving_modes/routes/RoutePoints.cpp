/*
 * Holds the geometry for joining segments into a route. PointsBetweenConnectors cuts out the
 * usable stretch of a segment, AppendPoints joins stretches, and WouldSelfIntersect tests a
 * stretch against the route before it is joined. Crossings are judged on x and z alone, so a road
 * that passes over another counts as crossing it.
 */
#include "driving_modes/routes/RoutePoints.h"

#include "driving_modes/routes/RaceRouteSegment.h"

using namespace engine;

namespace Tavrin::Races::Routes {
namespace {

/// 1 when c lies to the left of the line from a to b, -1 to its right, 0 on it.
int Orient(Vec2 a, Vec2 b, Vec2 c) {
    constexpr float Collinear = 0.00001f;
    // For a (0, 0), b (1, 0) and c (0, 1) this is 1 * 1 - 0 * 0 = 1, so c is on the left. The
    // value is twice the triangle's area, so the tolerance is no distance.
    const float cross = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return cross > Collinear ? 1 : cross < -Collinear ? -1 : 0;
}

bool OnSegment(Vec2 a, Vec2 b, Vec2 p, float epsilon) {
    return Orient(a, b, p) == 0 && Rect{glm::min(a, b) - epsilon, glm::max(a, b) + epsilon}.Contains(p);
}

bool Separates(Vec2 a, Vec2 b, Vec2 first, Vec2 second) {
    // A point on the line counts with those on the right: orientations 1 and 0 are separated, 0
    // and -1 are not.
    return (Orient(a, b, first) > 0) != (Orient(a, b, second) > 0);
}

bool EdgesCross(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    constexpr float ShortestEdge = 0.01f;
    constexpr float Tolerance = 0.02f;
    return Distance(a, b) >= ShortestEdge && Distance(c, d) >= ShortestEdge &&
           SegmentsIntersect2D({a.x, a.z}, {b.x, b.z}, {c.x, c.z}, {d.x, d.z}, Tolerance);
}

}  // namespace

void BuiltRoute::RequireLength() {
    if (points.size() < 2)
        error = "Too few waypoint points (need 2+)";
}

std::optional<Points> PointsBetweenConnectors(RaceRouteSegment* segment) {
    if (!segment)
        return std::nullopt;
    segment->EnsureNodesCached();

    Points points;
    std::vector<std::size_t> connectors;
    for (const RaceRouteNode* node : segment->Nodes()) {
        // The size before the push is the index that this node's point is about to get.
        if (node->IsConnector())
            connectors.push_back(points.size());
        points.push_back(node->Owner().Position());
    }
    // With connectors at 1 and 3 of five points, points 1 to 3 are returned. The + 1 is there
    // because the end of a range is exclusive.
    if (connectors.size() >= 2)
        return Points(points.begin() + connectors.front(), points.begin() + connectors.back() + 1);
    return points.size() >= 2 ? std::optional(points) : std::nullopt;
}

void AppendPoints(Points& route, const Points& more, float dedupeDistance) {
    for (const Vec3& point : more) {
        // The comparison is with the last point kept. At a distance of 1, points at 0, 0.6 and 1.2
        // leave 0 and 1.2.
        if (route.empty() || dedupeDistance <= 0 || Distance(point, route.back()) > dedupeDistance)
            route.push_back(point);
    }
}

bool SegmentsIntersect2D(Vec2 a, Vec2 b, Vec2 c, Vec2 d, float epsilon) {
    // This must come before the touch tests, which would report a shared end as contact.
    if (std::min({Distance(a, c), Distance(a, d), Distance(b, c), Distance(b, d)}) <= epsilon)
        return false;
    const bool touches = OnSegment(a, b, c, epsilon) || OnSegment(a, b, d, epsilon) || OnSegment(c, d, a, epsilon) ||
                         OnSegment(c, d, b, epsilon);
    return touches || (Separates(a, b, c, d) && Separates(c, d, a, b));
}

bool WouldSelfIntersect(const Points& route, const Points& next) {
    if (next.size() < 3)
        return false;
    for (std::size_t i = 1; i < next.size(); ++i) {
        // With six route points j runs from 1 to 3, which leaves out the edges 3-4 and 4-5. Adding
        // to j instead of subtracting from the size keeps short routes from wrapping below zero.
        for (std::size_t j = 1; j + 2 < route.size(); ++j) {
            if (EdgesCross(next[i - 1], next[i], route[j - 1], route[j]))
                return true;
        }
    }
    return false;
}

}  // namespace Tavrin::Races::Routes
