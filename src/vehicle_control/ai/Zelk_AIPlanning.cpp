/*
 * Decides where the car goes and answers questions about the way there. UpdateDestination turns
 * the behaviour into one point for the path planner: a waypoint, a place further along the route,
 * or a point behind or ahead of a target. The look-ahead and radius methods read the route or the
 * planned path, for steering and speed. Waypoint entries may be empty, so positions are optional
 * and legs with a missing end are skipped. The current index is public, and is brought into range
 * before it is used.
 */
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle_control/ai/Zelk_AI.h"
#include "vehicle_control/ai/Zelk_AIWaypointsContainer.h"

using namespace engine;

namespace {

constexpr float StraightRadius = 1000;
constexpr float LeastRadius = 5;
constexpr float ShortestLeg = 0.001f;
constexpr int NearbyLegs = 8;
constexpr float LostDistance = 50;  ///< from the nearby legs, beyond which the whole route is searched

/// A route's waypoints, with indexes that wrap round.
struct Route {
    const std::vector<Ref<Zelk_Waypoint>>& waypoints;

    int Count() const { return int(waypoints.size()); }
    std::optional<Vec3> At(int index) const {
        // The second modulo brings negative indexes into range: with 5 waypoints, -1 becomes -1 +
        // 5 = 4. The route must not be empty, or this divides by zero.
        const Zelk_Waypoint* waypoint = waypoints[(index % Count() + Count()) % Count()];
        return waypoint ? std::optional(waypoint->Owner().Position()) : std::nullopt;
    }
};

/// A point on the leg from a waypoint to the next.
struct RoutePlace {
    int leg = 0;
    Vec3 point;
    float distance = 0;  ///< from the car
};

float ClosestPointTOnSegment(Vec3 p, Vec3 a, Vec3 b) {
    const float squaredLength = SquaredLength(b - a);
    return squaredLength <= ShortestLeg * ShortestLeg ? 0 : Clamp01(Dot(p - a, b - a) / squaredLength);
}

std::optional<RoutePlace> NearestPlace(const Route& route, Vec3 position, int firstLeg, int lastLeg) {
    std::optional<RoutePlace> nearest;
    std::optional<Vec3> end = route.At(firstLeg);
    for (int leg = firstLeg; leg <= lastLeg; ++leg) {
        // Each leg's end becomes the next one's start, so one missing waypoint drops both legs
        // that touch it. Leg numbers may run below 0 or past the count, since At wraps them.
        const std::optional<Vec3> start = std::exchange(end, route.At(leg + 1));
        if (!start || !end)
            continue;
        const Vec3 point = Lerp(*start, *end, ClosestPointTOnSegment(position, *start, *end));
        const float distance = Distance(position, point);
        if (!nearest || distance < nearest->distance)
            nearest = {leg, point, distance};
    }
    return nearest;
}

/// Goes round at most once, also on a route that does not loop.
Vec3 WalkFrom(const Route& route, const RoutePlace& place, float distance) {
    Vec3 reached = place.point;
    // The first stretch starts at the place itself, not at the start of its leg. From 4 m before a
    // waypoint, a distance of 10 ends 6 m into the next leg. A missing waypoint is bridged by a
    // straight line to the next one present.
    for (int leg = place.leg; leg <= place.leg + route.Count(); ++leg) {
        const std::optional<Vec3> end = route.At(leg + 1);
        if (!end)
            continue;
        const float length = Distance(reached, *end);
        if (length > ShortestLeg && distance <= length)
            return Lerp(reached, *end, distance / length);
        distance -= length;
        reached = *end;
    }
    return reached;
}

/// Grows with the leg that leads into the corner, so that a far corner counts as a gentle one.
std::optional<float> CornerRadius(Vec3 before, Vec3 corner, Vec3 after) {
    constexpr float Shortest = 0.1f;
    const float approach = Distance(before, corner);
    if (approach <= Shortest || Distance(corner, after) <= Shortest || Distance(before, after) <= Shortest)
        return std::nullopt;
    const float innerAngle = Radians(Angle(before - corner, after - corner));
    if (innerAngle <= 0.01f)
        return std::nullopt;
    return approach / (2 * std::sin(innerAngle / 2));
}

}  // namespace

int Zelk_AI::GetClosestWaypoint() {
    if (!waypointsContainer)
        return 0;
    const Route route{waypointsContainer->waypoints};
    const Object& car = Car().Owner();
    int closest = 0;
    // Pairs compare the flag first, and false sorts before true, so a waypoint 80 m ahead beats
    // one 5 m behind.
    std::pair closestRank{true, Infinity};
    for (int index = 0; index < route.Count(); ++index) {
        if (const std::optional<Vec3> point = route.At(index)) {
            const Vec3 offset = *point - car.Position();
            const bool behind = Dot(offset, car.Forward()) <= 0;
            if (const std::pair rank{behind, Length(offset)}; rank < closestRank) {
                closestRank = rank;
                closest = index;
            }
        }
    }
    return closest;
}

void Zelk_AI::UpdateDestination() {
    std::optional<Vec3> destination;
    if (FollowsWaypoints())
        destination = WaypointDestination();
    else if (target)
        destination = behaviour == BehaviourType::FollowTarget ? FollowDestination() : ChaseDestination();
    if (!destination)
        return;
    Agent().SetDestination(*destination);
    Agent().SetNextPosition(Owner().Position());
}

std::optional<Vec3> Zelk_AI::WaypointDestination() {
    if (!FindCurrentWaypoint())
        return std::nullopt;
    AdvanceWaypoint();

    const Route route{waypointsContainer->waypoints};
    const bool atEnd = !loopWaypoints && currentWaypointIndex == route.Count() - 1;
    if (atEnd)
        stopNow = true;
    if (atEnd || behaviour == BehaviourType::FollowWaypoints)
        return route.At(currentWaypointIndex);
    return GetWaypointLookAheadPoint(raceLookAhead);
}

/// Makes the index that of a waypoint which exists. False when there is none.
bool Zelk_AI::FindCurrentWaypoint() {
    if (!waypointsContainer || waypointsContainer->waypoints.empty())
        return false;
    const Route route{waypointsContainer->waypoints};
    if (currentWaypointIndex < 0 || currentWaypointIndex >= route.Count())
        currentWaypointIndex = 0;
    if (route.At(currentWaypointIndex))
        return true;

    waypointsContainer->GetAllWaypoints();
    // The route refers to the container's own list, so it sees whatever the call above did to it,
    // and both count and index have to be settled anew.
    if (route.Count() == 0)
        return false;
    currentWaypointIndex = GetClosestWaypoint();
    return route.At(currentWaypointIndex).has_value();
}

/// By one lap at most: all the waypoints of a small loop may be within reach.
void Zelk_AI::AdvanceWaypoint() {
    const Route route{waypointsContainer->waypoints};
    const Vec3 position = Car().Owner().Position();
    for (int step = 0; step < route.Count(); ++step) {
        const std::optional<Vec3> waypoint = route.At(currentWaypointIndex);
        if (!waypoint || Distance(position, *waypoint) >= waypointReachThreshold)
            return;
        if (!loopWaypoints && currentWaypointIndex == route.Count() - 1)
            return;
        // On a long straight route with waypoints 10 m apart and a reach of 25 m, a car standing
        // at waypoint 0 passes 0, 1 and 2 in one call and heads for 3.
        currentWaypointIndex = (currentWaypointIndex + 1) % route.Count();
    }
}

Vec3 Zelk_AI::FollowDestination() {
    const Vec3 behindTarget = target->Position() - target->Forward() * followTargetDistance;
    // Written on every call, so the car sets off again by itself once the target has moved away.
    stopNow = Distance(Car().Owner().Position(), behindTarget) < followTargetDistance;
    return behindTarget;
}

Vec3 Zelk_AI::ChaseDestination() {
    const Rigidbody* body = target->Get<Rigidbody>();
    if (!body || Agent().speed <= 0)
        return target->Position();
    // A target 30 m off at an agent speed of 20 m/s takes 1.5 s to reach, cut to 1 by default, so
    // a target doing 15 m/s is led by 15 m.
    const float seconds = Distance(Owner().Position(), target->Position()) / Agent().speed;
    return target->Position() + body->Velocity() * Clamp(seconds, 0, chasePredictionTime);
}

Vec3 Zelk_AI::GetWaypointLookAheadPoint(float lookAheadDist) {
    const Object& car = Car().Owner();
    if (!waypointsContainer || waypointsContainer->waypoints.size() < 2)
        return car.Position() + car.Forward() * lookAheadDist;

    const Route route{waypointsContainer->waypoints};
    const int current = ClampInt(currentWaypointIndex, 0, route.Count() - 1);
    const Vec3 position = car.Position();
    const Time::Clocks& clocks = Time::State();
    // Walking from the kept place serves several distances with one search. It is reused only
    // inside a physics step, and only while step, route, car position and current waypoint all
    // match.
    NearestOnRoute& kept = nearestOnRoute;
    if (clocks.inStep && kept.step == clocks.physics && kept.route == waypointsContainer.Get() &&
        kept.car == position && kept.current == current)
        return WalkFrom(route, {kept.leg, kept.point, kept.distance}, Max(lookAheadDist, 0));

    // Looking at the nearby legs first keeps the car on its own stretch where the route passes
    // close to itself. From 8 waypoints up, that is 4 legs to either side of the current one.
    const int reach = std::min(route.Count(), NearbyLegs) / 2;
    std::optional<RoutePlace> place = NearestPlace(route, position, current - reach, current + reach);
    if (!place || place->distance > LostDistance)
        place = NearestPlace(route, position, 0, route.Count() - 1);
    if (!place)
        return route.At(current).value_or(position);
    if (clocks.inStep)
        kept = {clocks.physics, waypointsContainer.Get(), position, current, place->leg, place->point, place->distance};
    return WalkFrom(route, *place, Max(lookAheadDist, 0));
}

Vec3 Zelk_AI::GetLookAheadPoint(float dist) {
    const std::vector<Vec3>& corners = Agent().Corners();
    for (std::size_t next = 1; next < corners.size(); ++next) {
        const float length = Distance(corners[next - 1], corners[next]);
        if (length > dist)
            return Lerp(corners[next - 1], corners[next], dist / length);
        dist -= length;
    }
    // A path shorter than dist ends at its last corner; an empty one makes this access throw.
    return corners.at(corners.size() - 1);
}

float Zelk_AI::GetTightestRadiusAhead(float scanDist) {
    return TightestRadius(Agent().Corners(), scanDist);
}

float Zelk_AI::TightestRadius(const std::vector<Vec3>& corners, float scanDist) {
    std::optional<float> tightest;
    float scanned = 0;
    // The first and last points turn nothing, so fewer than three corners count as straight.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
        scanned += Distance(corners[i - 1], corners[i]);
        if (scanned > scanDist)
            break;
        if (const std::optional<float> radius = CornerRadius(corners[i - 1], corners[i], corners[i + 1]))
            tightest = Min(tightest.value_or(*radius), *radius);
    }
    // With the default grip and gravity at 9.81, the floor of 5 m keeps the bend speed from
    // falling below about 26 km/h.
    return tightest ? Max(*tightest, LeastRadius) : StraightRadius;
}
